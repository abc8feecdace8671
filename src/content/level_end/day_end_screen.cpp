/*
 * Assembles the offer shown at the end of a day and hands its widgets to the view through the
 * view's refs. The shared offer layout supplies the backdrop and the top and bottom sections; the
 * prize, its light and the amount are built here in a middle group. Within that group, things are
 * added from back to front.
 */
#include "content/kit/showers.h"
#include "content/level_end/level_end.h"
#include "screens/day_completed_view.h"

namespace salon {

using namespace kit;

Ref<DayCompletedView> AddDayEndScreen(Ref<Node> screens) {
  const Ref<DayCompletedView> view = Screen<DayCompletedView>(screens, "DayEnd");
  DayCompletedViewRefs& refs = view->m_Refs;
  const OfferLayout layout = AddOfferLayout(view);
  refs.m_BlurScreen = layout.blur;
  refs.m_BgImage = layout.veil;
  refs.m_TopSection = layout.top;
  refs.m_BottomSection = layout.bottom;

  const auto middle = Box(view->m_UIContainer, "Middle").At(0, 40);
  // The layout made its sections earlier, so the group has to be moved behind them to keep the
  // title and buttons on top.
  middle.Root()->SetSiblingIndex(0);
  refs.m_CashEffectObject = Box(middle, "Light");
  refs.m_RaysObjects = AddPrizeLight(refs.m_CashEffectObject);
  // Undoes the group's shift of 40, since the shower measures its height from the centre of the
  // screen.
  refs.m_Confetti = ConfettiShower(Box(middle, "Sky").At(0, -40));
  refs.m_JarContainer = Icon(middle, "TipJar", 312).At(0, 14);
  Sparkles(middle, {380, 360}, 7);

  const auto amount = Card(middle, "Tips", {260, 82}, kRound).At(0, -170);
  refs.m_CashContainer = amount;
  Icon(amount, "Cash", 96).At(anchor::kLeft, 18, 6);
  refs.m_CashText = Label(amount, "£0", 52, 170).At(26, 2).Tinted(palette::kGreen.deep).Named("TipAmount");
  refs.m_CashText->weight = 0.035f;

  refs.m_DayCompleteText = RibbonTitle(layout.top, "天数 1 !", 300).At(0, 10);
  Headline(layout.top, "Your tips for today", 26).At(0, -66);

  refs.m_AdCollectButton = VideoButton(layout.bottom, "CollectTips", "COLLECT", {310, 90});
  refs.m_NoThanksButton = TextButton(layout.bottom, "DeclineTips", "No thanks").At(0, -96);
  // Shares its place with the decline button, so the two overlap if both are visible.
  refs.m_LoadingSpinner = Spinner(layout.bottom).At(0, -96);
  refs.CashBurstAnimation = CashBurstTemplate();
  return view;
}

}  // namespace salon
