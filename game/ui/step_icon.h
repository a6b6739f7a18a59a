#pragma once

#include "framework/gpu/ui/progressbar.h"
#include "game/ol.h"
#include "platform/display/text_field.h"

namespace ol {

/// The timer bar of a `StepIcon`.
class StepIconProgress : public Progressbar {
protected:
    void init() override;
};

/// The tile of one puzzle of a round: its number, then its running time, and at last how it went. Add it to
/// the stage before anything else.
class StepIcon : public BasicSprite {
public:
    enum class Status { WAIT, PROGRESS, CORRECT, WRONG };

    /// Kept for the scene; the tile does not show it.
    double score = 0;
    /// The milliseconds that count for the step once it has ended: those used, or else the whole limit.
    double time = 0;
    /// The limit, in hundredths of a second.
    double totalTime;

    /// Steps count from 1.
    StepIcon(int step, double limit) : totalTime(limit), mStep(step) {}

    void setStatus(Status status);
    /// Both in milliseconds. Does nothing when `used` is what it was.
    void setTime(double used, double total);
    /// Shows the Double Score mark, for good.
    void powerup();
    /// Takes the result icon away and empties the bar.
    void reset();

    Rect localBounds() const override { return mBackground ? mBackground->bounds() : Rect{}; }

protected:
    void init() override;

private:
    void showResult(std::string_view icon, std::string text, double counted);

    int mStep;
    double mProgress = -1;
    double mTotal = 0;
    Status mStatus = Status::WAIT;
    std::shared_ptr<Image> mIcon;
    std::shared_ptr<TextField> mTimeText;
    std::shared_ptr<TextField> mStatusText;
    std::shared_ptr<Image> mBackground;
    std::shared_ptr<StepIconProgress> mProgressBar;
    std::shared_ptr<Image> mPowerupImage;
};

}  // namespace ol
