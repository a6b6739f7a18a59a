#pragma once

#include "platform/services/native_extension.h"

namespace desktop {

/// The desktop half of the rating extension. It counts the launches of each version in local storage, asks
/// through the native alert, and opens the store page in the browser. Without a store address it never
/// asks of its own accord.
class RatingExtension final : public platform::ExtensionContext {
public:
    explicit RatingExtension(std::string storeAddress);

    static void install(const std::string& storeAddress);

    platform::Value call(std::string_view function, const platform::Value::Array& arguments) override;

private:
    /// Times are calendar days since 1970.
    struct Usage {
        std::string version;
        double firstUsed = 0;
        double lastReminded = 0;
        double usesCount = 0;
        bool declinedThisVersion = false;
        bool declinedAnyVersion = false;
        bool ratedThisVersion = false;
        bool ratedAnyVersion = false;

        static void fields(auto& self, auto&& field) {
            field("version", self.version);
            field("firstUsed", self.firstUsed);
            field("lastReminded", self.lastReminded);
            field("usesCount", self.usesCount);
            field("declinedThisVersion", self.declinedThisVersion);
            field("declinedAnyVersion", self.declinedAnyVersion);
            field("ratedThisVersion", self.ratedThisVersion);
            field("ratedAnyVersion", self.ratedAnyVersion);
        }
    };

    void countLaunch();
    bool shouldPrompt() const;
    void promptIfStoreAnswers();
    void prompt();
    void rate();

    platform::Value property(const std::string& name) const;
    double number(const std::string& name) const;
    std::string text(const std::string& name) const;
    void save() const;

    std::string mStoreAddress;
    Usage mUsage;
    platform::Value::Members mSettings;
};

}  // namespace desktop
