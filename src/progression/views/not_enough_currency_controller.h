#pragma once

#include <optional>

#include "framework/views/ui_view_controller.h"
#include "progression/wallet/payment_request.h"

namespace quenvald {

class Button;
class CurrencyButton;
class CurrencyTypeData;
class Database;
class Image;
class Label;
class LocalizationManager;
class PlayerRegistry;
class ProductData;
class ProductViewController;
class PurchaseManager;

// Answers every price that the player cannot pay, in every scene. For a currency that hard currency buys it offers the
// exchange, after which the payer goes on. For any other it offers the smallest product that is enough and, in the
// menu, the way to the shop; the payer then has to ask again. Hiding it drops the request without a word to the payer.
class NotEnoughCurrencyController final : public UIViewController {
public:
    using NeedCurrencyParameters = PaymentRequest;

    static constexpr char PurchaseContext[] = "NotEnoughCurrency";

    // The player has chosen the shop. It carries the hard currency.
    Signal<const CurrencyTypeData&> OnAddMoreCurrency;
    // Each scene says whether the shop can be reached from it.
    bool hasStoreAccess = false;

    CurrencyButton* purchaseButton = nullptr;
    Button* closeView = nullptr;
    Image* requiredCurrencyImage = nullptr;
    Label* requiredCurrencyText = nullptr;
    Label* instructionText = nullptr;
    SceneObject* popupTransform = nullptr;
    ProductViewController* iapProduct = nullptr;
    SceneObject* storeButtonParent = nullptr;
    SceneObject* iapProductParent = nullptr;
    SceneObject* textInstructionsParent = nullptr;
    // The hard currency.
    const CurrencyTypeData* convertableCurrencyType = nullptr;
    // Offered when no product is large enough.
    const ProductData* defaultIAPProduct = nullptr;
    float popScale = 1.05f;
    float popDuration = 0.25f;

    void Construct(PlayerRegistry& playerRegistry, PurchaseManager& purchaseManager, const Database& database,
                   const LocalizationManager& localizer);

private:
    void OnInitialized() override;
    void OnShow(const std::any& param) override;
    void OnHide() override;
    void OnDestroyed() override;

    void OnNotEnoughCurrency(const PaymentRequest& request);
    void Present(const PaymentRequest& request);
    void SetupScreenForConvertibleCurrency();
    void SetupScreenForIAPCurrency();
    void ShowInstructions(bool shown);
    void SetIAPItem();
    void Pop();

    void OnPurchase();
    void OnStoreButton();
    void OnBuyProduct();
    void CancelAndReturn();
    PaymentRequest TakeRequest();

    const CurrencyTypeData& NeededCurrency() const;
    bool IsExchange() const;
    int Shortfall() const;
    const ProductData& FindMinimumViableIAP(int quantity) const;

    PlayerRegistry* _playerRegistry = nullptr;
    PurchaseManager* _purchaseManager = nullptr;
    const Database* _database = nullptr;
    const LocalizationManager* _localizer = nullptr;
    // The request that waits for the player's answer.
    std::optional<NeedCurrencyParameters> _currentParameters;
};

}  // namespace quenvald
