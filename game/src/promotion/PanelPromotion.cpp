/*
 * Supplies the panel's own choices of cache folder, full-size picture and unconditional button,
 * and closes the panel by deactivating its object.
 */
#include "game/promotion/PanelPromotion.h"

#include "game/promotion/PromotionPicture.h"

namespace game {

void PanelPromotion::Close() { gameObject()->SetActive(false); }

const char* PanelPromotion::Folder() const { return PromotionPicture::kPanelFolder; }

const std::string& PanelPromotion::PictureUrl(const AppPromotionData& app) const { return app.fullImage; }

bool PanelPromotion::RevealsButton() const { return true; }

}  // namespace game
