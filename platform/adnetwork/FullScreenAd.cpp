/*
 * Shows a loaded advert once in its own copy of a view and reports how that ended. Open hands the
 * picture to an AdView, whose Close raises the event that Open turns into reports through
 * AdNetwork.
 */
#include "platform/adnetwork/FullScreenAd.h"

#include "platform/adnetwork/AdNetwork.h"

namespace QuillfenGames {

void AdView::Show(const Bitmap& picture) {
    // The texture lives in the view because the image is given a pointer to it.
    _picture->SetTexture(&_texture.emplace(picture));
    _picture->Object().Get<AspectRatioFitter>().SetAspectRatio(static_cast<float>(picture.Width) /
                                                               static_cast<float>(picture.Height));
}

void AdView::Close() {
    if (IsBeingDestroyed())
        return;
    Object().Destroy();
    onClosed.Raise();
}

// The info text reads the member, as the parameter has been moved from by then; this relies on
// _picture being declared before _responseInfo.
FullScreenAd::FullScreenAd(std::string unitId, std::shared_ptr<const Bitmap> picture, Template<AdView> view)
    : _picture(std::move(picture)),
      _responseInfo(fmt::format("{}, {}x{}", unitId, _picture->Width, _picture->Height)),
      _viewTemplate(view) {}

void FullScreenAd::Destroy() {
    _picture.reset();
    if (_view)
        _view->Object().Destroy();
}

void FullScreenAd::Open(Callback<> onWatched) {
    try {
        // Thrown inside the try, so that the caller hears of it through onFailed, as with other
        // failures.
        if (!_picture)
            throw std::logic_error("The advert has been shown or destroyed already.");
        _view = &_viewTemplate.Instantiate();
        _view->Object().KeepAcrossScenes();
        // Emptying _picture makes CanShowAd false; the temporary keeps the pixels alive until Show
        // returns.
        _view->Show(*std::exchange(_picture, nullptr));
        _view->onClosed.Add(this, [this, onWatched] {
            AdNetwork::Report(onWatched);
            AdNetwork::Report({this, [this] { onClosed.Raise(); }});
        });
    } catch (const std::exception& error) {
        Destroy();
        // The text is copied because the exception is gone by the time the report runs.
        AdNetwork::Report({this, [this, text = std::string(error.what())] { onFailed.Raise(text); }});
    }
}

} // namespace QuillfenGames
