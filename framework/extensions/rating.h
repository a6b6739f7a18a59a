#pragma once

#include <string>
#include <string_view>

#include "framework/kelvane.h"

namespace kelvane {

/// A flag, number or text that the rating extension keeps. It reads as false, 0 or empty without the
/// extension, and when the extension answers with another type.
template <class T>
struct RatingProperty {
    std::string_view name;

    T get() const;
};

template <class T>
struct RatingSetting : RatingProperty<T> {
    void set(const T& value) const;
};

/// The bridge to the extension that counts uses and asks the player for a rating in the store.
/// Without the extension every call does nothing.
class Rating {
public:
    Rating() = delete;

    static void applicationLaunched();
    static bool shouldPromptForRating();
    static void promptForRating();
    static void promptIfNetworkAvailable();
    static void openRatingsPage();

    // NOLINTBEGIN(readability-identifier-naming): these are properties, not constants.
    static constexpr RatingProperty<double> usesCount{"usesCount"};
    static constexpr RatingProperty<double> usesPerWeek{"usesPerWeek"};
    static constexpr RatingProperty<bool> declinedThisVersion{"declinedThisVersion"};
    static constexpr RatingProperty<bool> declinedAnyVersion{"declinedAnyVersion"};
    static constexpr RatingProperty<bool> ratedThisVersion{"ratedThisVersion"};
    static constexpr RatingProperty<bool> ratedAnyVersion{"ratedAnyVersion"};

    static constexpr RatingSetting<bool> previewMode{{"previewMode"}};
    static constexpr RatingSetting<double> daysUntilPrompt{{"daysUntilPrompt"}};
    static constexpr RatingSetting<double> usesUntilPrompt{{"usesUntilPrompt"}};
    static constexpr RatingSetting<double> usesPerWeekForPrompt{{"usesPerWeekForPrompt"}};
    static constexpr RatingSetting<double> remindPeriod{{"remindPeriod"}};
    static constexpr RatingSetting<double> appStoreID{{"appStoreID"}};
    static constexpr RatingSetting<double> appStoreGenreID{{"appStoreGenreID"}};
    static constexpr RatingSetting<std::string> appStoreCountry{{"appStoreCountry"}};
    static constexpr RatingSetting<std::string> packageName{{"packageName"}};
    static constexpr RatingSetting<std::string> applicationName{{"applicationName"}};
    static constexpr RatingSetting<std::string> applicationBundleID{{"applicationBundleID"}};
    static constexpr RatingSetting<std::string> messageTitle{{"messageTitle"}};
    static constexpr RatingSetting<std::string> message{{"message"}};
    static constexpr RatingSetting<std::string> cancelButtonLabel{{"cancelButtonLabel"}};
    static constexpr RatingSetting<std::string> remindButtonLabel{{"remindButtonLabel"}};
    static constexpr RatingSetting<std::string> rateButtonLabel{{"rateButtonLabel"}};
    static constexpr RatingSetting<bool> isKindle{{"isKindle"}};
    // NOLINTEND(readability-identifier-naming)
};

}  // namespace kelvane
