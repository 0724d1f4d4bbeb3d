#pragma once

#include "platform/canvas/Image.h"
#include "platform/canvas/layout/Fitters.h"

namespace QuillfenGames::VeltrimPlok {

/// The panel that shows the screenshot for a report.
class FeedbackForm final : public Component {
public:
    void Describe(Fields& fields) override {
        fields("screenshot", screenshot);
        fields("screenshotFrameFitter", screenshotFrameFitter);
        fields.Operation("OpenFeedbackForm", this, &FeedbackForm::OpenFeedbackForm);
        fields.Operation("SubmitFeedback", this, &FeedbackForm::SubmitFeedback);
    }

    void OpenFeedbackForm() {
        const Rect picture = screenshot->Sprite()->Bounds();
        screenshotFrameFitter->SetAspectRatio(picture.width / picture.height);
        Object().SetActive(true);
    }

    /// Sends nothing: reports go through the forms that OpenLink opens.
    void SubmitFeedback() { Log::Info("Feedback submitted!"); }

private:
    Ref<Image> screenshot;
    Ref<AspectRatioFitter> screenshotFrameFitter;
};

} // namespace QuillfenGames::VeltrimPlok
