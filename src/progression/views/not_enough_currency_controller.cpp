/*
 * Turns a refused price into a pop-up and carries the player's answer back. Present stores the
 * request, which the texts, the cost, the shortfall and the product search all read, and then lays
 * out either an exchange or a store product. An exchange or a cancellation takes the request out
 * of its slot before acting on it. Construct has to run before the view is shown, because the
 * layout reads the registry, the catalogue and the translator.
 */
#include "progression/views/not_enough_currency_controller.h"

#include <algorithm>

#include "framework/catalog/database.h"
#include "framework/localization/localization_manager.h"
#include "framework/localization/text_ids.h"
#include "platform/tween/tween.h"
#include "progression/catalog/database_config.h"
#include "progression/catalog/store_data.h"
#include "progression/store/purchase_manager.h"
#include "progression/views/currency_button.h"
#include "progression/views/product_view_controller.h"
#include "progression/wallet/player_registry.h"

namespace quenvald {
namespace {

constexpr char ExchangePriceFormat[] = "<sprite name={0}>{1}";

}  // namespace

void NotEnoughCurrencyController::Construct(PlayerRegistry& playerRegistry, PurchaseManager& purchaseManager,
                                            const Database& database, const LocalizationManager& localizer) {
    _playerRegistry = &playerRegistry;
    _purchaseManager = &purchaseManager;
    _database = &database;
    _localizer = &localizer;
    playerRegistry.OnNotEnoughCurrency.Subscribe(*this, &NotEnoughCurrencyController::OnNotEnoughCurrency);
}

void NotEnoughCurrencyController::OnInitialized() {
    closeView->onClick.Subscribe(*this, &NotEnoughCurrencyController::CancelAndReturn);
    iapProduct->OnBuy.Subscribe(*this, &NotEnoughCurrencyController::OnBuyProduct);
    // The kind of price is judged at the tap and not when the button is set up, so one
    // subscription serves both layouts.
    purchaseButton->OnButtonClicked.Subscribe(*this, [this] { IsExchange() ? OnPurchase() : OnStoreButton(); });
}

void NotEnoughCurrencyController::OnShow(const std::any& param) {
    // The view must be shown with a PaymentRequest: the cast throws std::bad_any_cast for any
    // other type or an empty value.
    Present(std::any_cast<const NeedCurrencyParameters&>(param));
}

void NotEnoughCurrencyController::OnHide() {
    _currentParameters.reset();
    // Start-up may hide it ahead of Construct.
    if (!_purchaseManager) return;
    // OnBuyProduct subscribes for each purchase, so the results are let go here. Otherwise a
    // purchase made elsewhere could still hide this view or cancel a later request.
    _purchaseManager->OnBuyComplete.UnsubscribeAll(*this);
    _purchaseManager->OnBuyFail.UnsubscribeAll(*this);
}

void NotEnoughCurrencyController::OnDestroyed() {
    _playerRegistry->OnNotEnoughCurrency.UnsubscribeAll(*this);
}

void NotEnoughCurrencyController::OnNotEnoughCurrency(const PaymentRequest& request) {
    // A shown view can have an empty slot while OnPurchase is inside AgreeToExchange, and a new
    // price is then presented in place. While a request still waits, another one changes nothing.
    if (!IsShown()) {
        Show(request);
    } else if (!_currentParameters) {
        // The payer of an exchange has gone straight on to another price.
        Present(request);
        Pop();
    }
}

void NotEnoughCurrencyController::Present(const PaymentRequest& request) {
    // Stored first, because NeededCurrency, Shortfall and IsExchange read the stored copy and not
    // the argument.
    _currentParameters = request;
    const CurrencyTypeData& currency = NeededCurrency();
    requiredCurrencyImage->sprite = currency.icon;
    requiredCurrencyText->SetText(_localizer->TranslateWithArgs(TextIDs::RequiredCurrency, Shortfall(), currency.id));
    if (IsExchange()) {
        SetupScreenForConvertibleCurrency();
    } else {
        SetupScreenForIAPCurrency();
    }
}

void NotEnoughCurrencyController::SetupScreenForConvertibleCurrency() {
    const std::string& hardId = convertableCurrencyType->id;
    instructionText->SetText(_localizer->TranslateWithArgs(TextIDs::ConvertibleInstruction, hardId));
    purchaseButton->SetText(ExchangePriceFormat);
    // The cost is quoted in hard currency, while the text above still names the currency that was
    // short.
    purchaseButton->SetCostWithAffordableColor(hardId, _playerRegistry->GetExchangeCost(*_currentParameters),
                                               _playerRegistry->CanAffordExchange(*_currentParameters));
    iapProductParent->SetActive(false);
    ShowInstructions(true);
}

void NotEnoughCurrencyController::SetupScreenForIAPCurrency() {
    instructionText->SetText(_localizer->TranslateWithArgs(TextIDs::InconvertibleInstruction, NeededCurrency().id));
    purchaseButton->SetText(_localizer->GetTranslation(TextIDs::ShopButton));
    SetIAPItem();
    // Without store access the product is the only offer: the shop button and the instruction both
    // go.
    ShowInstructions(hasStoreAccess);
    Pop();
}

void NotEnoughCurrencyController::ShowInstructions(bool shown) {
    storeButtonParent->SetActive(shown);
    textInstructionsParent->SetActive(shown);
}

void NotEnoughCurrencyController::SetIAPItem() {
    const ProductData& product = FindMinimumViableIAP(Shortfall());
    const ProductInfo info = _purchaseManager->GetProductInfo(product.productId);
    iapProductParent->SetActive(true);
    iapProduct->SetTitle(info.title);
    iapProduct->SetDescription(info.description);
    iapProduct->SetPrice(info.localizedPrice);
    iapProduct->SetIcon(product.icon);
    // On a tile without an advertisement button, such as the one this pop-up is built with, the
    // call returns at once. On a tile with one it would put the buy button back in place.
    iapProduct->SetIsFree(false, 1);
}

void NotEnoughCurrencyController::Pop() {
    // Two pops can follow each other directly, one from the store layout and one from the caller
    // of Present. The running tween is dropped so that only the latest drives the scale.
    KillTweens(*popupTransform);
    TweenScale(*popupTransform, 1, popDuration).From(popScale).SetUnscaled();
}

void NotEnoughCurrencyController::OnPurchase() {
    // The slot is emptied before AgreeToExchange, so that a payer who goes straight on to another
    // price it cannot pay finds room for the new request. If the exchange is refused, the same
    // request goes back on display. If it is agreed, the view hides only when no new request has
    // filled the slot meanwhile.
    PaymentRequest request = TakeRequest();
    if (!_playerRegistry->AgreeToExchange(request)) {
        Present(request);
        Pop();
    } else if (!_currentParameters) {
        Hide();
    }
}

void NotEnoughCurrencyController::OnStoreButton() {
    Hide();
    // The signal carries the hard currency even when the price was in another one that cannot be
    // exchanged.
    OnAddMoreCurrency.Raise(*convertableCurrencyType);
}

void NotEnoughCurrencyController::OnBuyProduct() {
    // Both results are subscribed before Buy, so that an outcome reported during the call is not
    // missed. The product is looked up afresh from the present shortfall, not remembered from
    // SetIAPItem.
    _purchaseManager->OnBuyComplete.Subscribe(*this, &NotEnoughCurrencyController::Hide);
    _purchaseManager->OnBuyFail.Subscribe(*this, &NotEnoughCurrencyController::CancelAndReturn);
    _purchaseManager->Buy(FindMinimumViableIAP(Shortfall()).productId, PurchaseContext);
}

void NotEnoughCurrencyController::CancelAndReturn() {
    // There is nothing to cancel once an answer has taken the request.
    if (!_currentParameters) return;
    const PaymentRequest request = TakeRequest();
    // First, so that the payer is free to ask again.
    Hide();
    request.Cancel();
}

PaymentRequest NotEnoughCurrencyController::TakeRequest() {
    // Moves the request out and leaves the slot empty in one step. A request must be waiting,
    // since an empty optional may not be dereferenced.
    return *std::exchange(_currentParameters, std::nullopt);
}

const CurrencyTypeData& NotEnoughCurrencyController::NeededCurrency() const {
    // Needs a stored request whose currency id is in the catalogue.
    return *_database->Current().GetCurrencyTypeDataById(_currentParameters->Needed().currencyId);
}

bool NotEnoughCurrencyController::IsExchange() const {
    const CurrencyTypeData& currency = NeededCurrency();
    // The hard currency cannot be bought with itself, so it takes the store layout whatever its
    // own conversion setting says.
    return currency.id != convertableCurrencyType->id && currency.CanConvertFromHard();
}

int NotEnoughCurrencyController::Shortfall() const {
    return _playerRegistry->GetShortfall(*_currentParameters);
}

const ProductData& NotEnoughCurrencyController::FindMinimumViableIAP(int quantity) const {
    const ProductData* best = defaultIAPProduct;
    std::optional<double> bestQuantity;
    for (const ProductData* product : _database->Current().products) {
        const auto payouts = _purchaseManager->GetProductInfo(product->productId).payouts;
        // Looks for a single payout of hard currency that covers the quantity. The payouts are
        // held by value, so the iterator stays valid for the lines below.
        const auto enough = std::ranges::find_if(payouts, [&](const ProductPayoutInfo& payout) {
            return payout.id == convertableCurrencyType->id && payout.quantity >= quantity;
        });
        // With payouts of 80, 500 and 1200 and a quantity of 300, 80 is too small, 500 is taken
        // and 1200 is passed over as no smaller. Among equal payouts the earlier product stays.
        // For 5000 nothing fits, and defaultIAPProduct is returned.
        if (enough == payouts.end() || (bestQuantity && enough->quantity >= *bestQuantity)) continue;
        best = product;
        bestQuantity = enough->quantity;
    }
    return *best;
}

}  // namespace quenvald
