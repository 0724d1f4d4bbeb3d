#pragma once

#include "platform/canvas/RawImage.h"
#include "platform/canvas/layout/Fitters.h"
#include "platform/world/Template.h"

namespace QuillfenGames {

/// The top object of the template in which an advert is shown. Its data binds Close to whatever may close it.
class AdView final : public Component {
public:
    Event<> onClosed;

    void Describe(Fields& fields) override {
        fields("picture", _picture);
        fields.Operation("Close", this, &AdView::Close);
    }

    void Show(const Bitmap& picture);
    void Close();

private:
    /// Its object has an AspectRatioFitter.
    Ref<RawImage> _picture;
    std::optional<Texture> _texture;
};

/// A loaded advert, which can be shown once.
class FullScreenAd : public Tracked {
public:
    Event<> onClosed;
    /// With the error's text.
    Event<std::string> onFailed;

    /// Adverts of the same picture may share it.
    FullScreenAd(std::string unitId, std::shared_ptr<const Bitmap> picture, Template<AdView> view);

    bool CanShowAd() const { return _picture != nullptr; }
    const std::string& ResponseInfo() const { return _responseInfo; }
    /// Lets go of the picture, and takes it off the screen if it is there.
    void Destroy();

protected:
    void Open(Callback<> onWatched);

private:
    std::shared_ptr<const Bitmap> _picture;
    std::string _responseInfo;
    Template<AdView> _viewTemplate;
    Ref<AdView> _view;
};

class InterstitialAd final : public FullScreenAd {
public:
    using FullScreenAd::FullScreenAd;
    void Show() { Open({}); }
};

class RewardedAd final : public FullScreenAd {
public:
    using FullScreenAd::FullScreenAd;
    /// The reward comes just before the advert is reported closed.
    void Show(Callback<> onReward) { Open(std::move(onReward)); }
};

} // namespace QuillfenGames
