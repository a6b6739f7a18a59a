#pragma once

#include "framework/gpu/scene.h"
#include "game/events/vantrel_event_type.h"
#include "game/ui/custom_button.h"

namespace ol {

/// The game's one message box, which covers every scene until its button is pressed.
class Alert : public Scene {
public:
    /// Does nothing before the engine has its root. A box that is open takes the new texts, and its earlier
    /// callback is never called. Bind `callback` with `whileAlive`: the box may outlast its opener.
    static void open(std::string title = "Title", std::string message = "Message here",
                     std::string button = "OK", Callback callback = {});
    /// Tells why a purchase did not take place; a package that the account holds already needs no box, since
    /// the store takes the server's rows. A purchase without an answer waits as made.
    static void openPurchaseRefusal(Purchase outcome);
    /// Takes the box away, if there is one, and then calls its callback.
    static void close(bool dispose = true);
    /// Which opening the box shows, or 0 when there is none: every `open` is a new one, so that an opener
    /// can tell whether the box still shows its texts.
    static unsigned showing();

protected:
    void createChildren() override;
    void handlButtonTriggle() { close(); }

private:
    Alert() = default;

    std::shared_ptr<Image> mBackground;
    std::shared_ptr<TextField> mTitle;
    std::shared_ptr<TextField> mMsg;
    std::shared_ptr<CustomButton> mButton_1;
    Callback mCallback;
    unsigned mOpening = 0;
};

}  // namespace ol
