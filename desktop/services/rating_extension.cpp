/*
 * Decides when to ask for a rating, asks, and records the outcome. Requests enter through call; a
 * launch is counted and saved, and if shouldPrompt agrees and the store page answers, the alert
 * appears, whose buttons lead to a rating, a delay or a refusal. mUsage is stored across runs,
 * while mSettings starts from the defaults each time, so settings must be given before the launch
 * is reported if it is to heed them.
 */
#include "desktop/services/rating_extension.h"

#include <algorithm>

#include "platform/data/record.h"
#include "platform/net/http.h"
#include "platform/runtime/local_storage.h"
#include "platform/runtime/runtime.h"
#include "platform/services/browser.h"
#include "platform/services/native_alert.h"

namespace desktop {

using namespace platform;

namespace {

constexpr std::string_view STORED_OBJECT = "RATING_PROMPT";
constexpr double DAYS_IN_WEEK = 7;

Value::Members defaultSettings() {
    return {{"daysUntilPrompt", 7},           {"usesUntilPrompt", 12},     {"remindPeriod", 3},
            {"applicationName", "this game"}, {"rateButtonLabel", "Rate"}, {"remindButtonLabel", "Later"},
            {"cancelButtonLabel", "No"}};
}

double today() {
    return std::chrono::duration<double, std::chrono::days::period>(calendarTime()).count();
}

}  // namespace

RatingExtension::RatingExtension(std::string storeAddress)
    : mStoreAddress(std::move(storeAddress)),
      mUsage(fromValue<Usage>(LocalStorage::current().read(STORED_OBJECT)).value_or(Usage{})),
      mSettings(defaultSettings()) {
    const std::string& version = capabilities().applicationVersion;
    // Usage of the running version goes on. A first run or a new version starts the counts and
    // dates afresh, but carries over a rating or refusal of any version. The fresh record reaches
    // the storage with the next save.
    if (mUsage.firstUsed > 0 && mUsage.version == version) return;
    mUsage = {.version = version,
              .firstUsed = today(),
              .declinedAnyVersion = mUsage.declinedAnyVersion,
              .ratedAnyVersion = mUsage.ratedAnyVersion};
}

void RatingExtension::install(const std::string& storeAddress) {
    ExtensionContext::install(RATING_EXTENSION, [storeAddress](std::string_view) {
        return std::make_shared<RatingExtension>(storeAddress);
    });
}

Value RatingExtension::call(std::string_view function, const Value::Array& arguments) {
    const Value given = arguments;
    // Only the start of the name is compared, so any ending is accepted, and the value is returned
    // as it is held.
    if (function.starts_with("getProperty")) return property(given.at(0).text());
    if (function == "shouldPromptForRating") return shouldPrompt();

    if (function.starts_with("setProperty")) {
        mSettings[given.at(0).text()] = given.at(1);
    } else if (function == "applicationLaunched") {
        countLaunch();
    } else if (function == "promptForRating") {
        prompt();
    } else if (function == "promptIfNetworkAvailable") {
        promptIfStoreAnswers();
    } else if (function == "openRatingsPageInAppStore") {
        // Opens the page without recording a rating, unlike rate().
        openInBrowser(mStoreAddress);
    }
    return {};
}

void RatingExtension::countLaunch() {
    ++mUsage.usesCount;
    save();
    if (shouldPrompt()) promptIfStoreAnswers();
}

// previewMode wins over everything, even an earlier refusal. Otherwise all four limits must hold.
// With the defaults, a first use on day 100 and a 12th launch on day 107 are enough, and asking on
// day 107 holds the next request back until day 110. usesPerWeekForPrompt has no default, so it
// reads as 0 and is met until it is set.
bool RatingExtension::shouldPrompt() const {
    if (property("previewMode").truthy()) return true;
    if (mUsage.ratedAnyVersion || mUsage.declinedAnyVersion) return false;
    return today() - mUsage.firstUsed >= number("daysUntilPrompt") &&
           mUsage.usesCount >= number("usesUntilPrompt") &&
           number("usesPerWeek") >= number("usesPerWeekForPrompt") &&
           today() - mUsage.lastReminded >= number("remindPeriod");
}

void RatingExtension::promptIfStoreAnswers() {
    if (mStoreAddress.empty()) return;
    // A HEAD request asks for no page content; it only serves to learn whether the store answers.
    fetch(*this, {.url = mStoreAddress, .method = HttpMethod::Head}, [this](const HttpResponse& response) {
        if (response.outcome == HttpResponse::Outcome::Answered) prompt();
    });
}

void RatingExtension::prompt() {
    // Without an alert nothing is recorded, so the request stays due.
    auto* alert = findService<NativeAlert>();
    if (!alert) return;

    // Closing the request without an answer counts as "later", too.
    mUsage.lastReminded = today();
    save();

    const auto decline = [this] {
        // The first flag is reset with the next version; the second lasts, and keeps shouldPrompt
        // from agreeing in later versions, too.
        mUsage.declinedThisVersion = mUsage.declinedAnyVersion = true;
        save();
    };
    const std::string name = text("applicationName");
    // Neither this nor the message has a default, so the texts below stand in until they are set.
    const std::string title = text("messageTitle");
    const std::string message = text("message");
    alert->show(title.empty() ? "Enjoying " + name + "?" : title,
                message.empty() ? "A rating in the store helps other players to find it." : message,
                {{text("rateButtonLabel"), whileAlive([this] { rate(); })},
                 {text("remindButtonLabel"), {}},
                 {text("cancelButtonLabel"), whileAlive(decline)}});
}

// Pressing the button counts as the rating, and is saved before the browser opens.
void RatingExtension::rate() {
    if (mStoreAddress.empty()) return;
    mUsage.ratedThisVersion = mUsage.ratedAnyVersion = true;
    save();
    openInBrowser(mStoreAddress);
}

// The computed rate comes first, then the stored usage, then the settings, so a setting that has
// the name of a usage field is never seen. A first week that is not over counts as a whole one: 12
// uses in 3 days give 12 a week, not 28, while 24 uses in 21 days give 8.
Value RatingExtension::property(const std::string& name) const {
    if (name == "usesPerWeek")
        return mUsage.usesCount / std::max(1.0, (today() - mUsage.firstUsed) / DAYS_IN_WEEK);
    if (const Value usage = toValue(mUsage); usage.has(name)) return usage[name];
    return mSettings.contains(name) ? mSettings.at(name) : Value();
}

double RatingExtension::number(const std::string& name) const {
    return property(name).toNumber().value_or(0);
}

std::string RatingExtension::text(const std::string& name) const {
    return property(name).text();
}

void RatingExtension::save() const {
    LocalStorage::current().write(STORED_OBJECT, toValue(mUsage));
}

}  // namespace desktop
