/*
 * Builds a dialog nearly as large as the screen and swaps its text as the buttons in its bar are
 * tapped. create() fills a config, runs the base class's init and shows the first tab. Later taps
 * reach tapSelection, which either closes the dialog or passes the button's number to
 * updateContent. That method empties the inner panel and builds it again on each call, so nothing
 * put there outlives a change of tab. The first tab also gets two buttons, which open a details
 * dialog through openDetails.
 */
#include "screens/menus/support_dialog.h"

#include <new>

#include "screens/menus/details_dialog.h"
#include "ui/colors.h"
#include "ui/device.h"
#include "ui/flex_button.h"
#include "ui/fonts.h"
#include "ui/framed_buttons.h"

static const char* const kAboutText =
    "KVO began as a coaching game for people who love the strategy of football: you call every "
    "play, and the "
    "game plays it out down by down against a computer coach that watches what you call.\n\n"
    "New in this edition:\n"
    "- Defense and special teams statistics and leaders\n"
    "- Faster performance, so whole seasons simulate in moments\n"
    "- Better play calling by the computer coaches\n"
    "- More platforms to play on";

static const char* const kSupportText =
    "Learning the game:\n"
    "- Tips appear the first time you meet something new; you can turn them off in Settings.\n"
    "- The info buttons explain every play, formation and coverage.\n"
    "- Help on the Home menu describes each screen.\n"
    "- Ask your assistant coach for a suggested play at any time.\n\n"
    "Reaching us:\n"
    "E-mail: support@kelvorant.example\n"
    "Social: social.kelvorant.example/kvo\n"
    "Videos: video.kelvorant.example/kvo\n"
    "Web: www.kelvorant.example";

static const char* const kCreditsText =
    "Thanks to our testers Ada Fenwick, Bram Oduya, Cleo Marsh and Dario Quell for many seasons of "
    "careful "
    "coaching.\n\n"
    "Thanks to our families, Maren, Tobin and Juno Vale, for their patience on game days.\n\n"
    "Thanks to our contributors Elio Brandt and Fia Korrin for art and sounds.\n\n"
    "And thanks to all the fans whose suggestions made this edition better.";

// The object is made before c.target is set, because it is itself the receiver of the button taps.
// Until init succeeds nothing else owns it, so a failure deletes it directly; after autorelease it
// must not be deleted by hand. The first tab is filled last, since updateContent returns at once
// while there is no inner panel.
SupportDialog* SupportDialog::create() {
    DialogConfig_s c;
    c.width = visibleSize().width - scaled(16);
    c.height = visibleSize().height - scaled(24);
    c.title = "KVO";
    c.body = "KVO";
    c.okLabel = "Dismiss";
    c.okFirst = true;
    c.options = {"KVO Games", "Support", "Credits"};
    c.fitToBody = false;
    auto* d = new (std::nothrow) SupportDialog();
    if (!d) return nullptr;
    c.target = d;
    c.handler = kv::controlHandler(&SupportDialog::tapSelection);
    if (!d->init(c)) {
        delete d;
        return nullptr;
    }
    d->autorelease();
    d->addDialog();
    d->updateContent(1);
    return d;
}

void SupportDialog::tapSelection(kv::Ref* sender, kv::Control::EventType event) {
    int n = buttonNumber(sender);
    // -1 is the number that closes the dialog; any other goes to updateContent, which ignores
    // numbers outside 1 to 3.
    if (n == -1)
        tapCloseButton(sender, event);
    else
        updateContent(n);
}

void SupportDialog::updateContent(int tab) {
    if (tab < 1 || tab > 3 || !innerPanel) return;
    innerPanel->removeAllChildren();
    // The label was a child of the panel just emptied, so the pointer is cleared here and set
    // again only if a new label can be made.
    bodyLabel_ = nullptr;
    const char* body = nullptr;
    switch (tab) {
        case 1:
            if (titleLabel) titleLabel->setString("KVO Games");
            body = kAboutText;
            break;
        case 2:
            if (titleLabel) titleLabel->setString("KVO Support");
            body = kSupportText;
            break;
        // The range check above leaves only tab 3 for this branch.
        default:
            if (titleLabel) titleLabel->setString("Credits");
            body = kCreditsText;
            break;
    }
    kv::Size inner = innerPanel->getContentSize();
    float title_h = titleBar ? titleBar->getContentSize().height : 0;
    float bar_h = buttonBar ? buttonBar->getContentSize().height : 0;
    if (kv::Label* l = kv::Label::createWithBMFont(smallFont, body)) {
        l->setColor(kv::Color3B::BLACK);
        l->setMaxLineWidth(inner.width - scaled(4));
        l->setAnchorPoint({0, 1});
        l->setPosition(scaled(2), inner.height - title_h - scaled(2));
        innerPanel->addChild(l, 2, "bodyLabel");
        bodyLabel_ = l;
    }
    if (tab != 1) return;
    setUIColorset(kNeutralSlot);
    KvoButtonConfig c = whiteShadowButtonConfig(kv::Color3B::BLACK, scaled(148), {0.5f, 0});
    // The buttons stand on the inner panel just above the button bar, which
    // lies over the inner panel's bottom.
    float y = bar_h + scaled(6) - (framePanel->getContentSize().height - inner.height) / 2 +
              config.marginX;
    // Each entry holds a caption, a place as a fraction of the panel's width, a handler and a node
    // name. On a panel 400 wide the buttons are centred at x 100 and 300.
    const struct {
        const char* text;
        float at;
        void (SupportDialog::*fn)(kv::Ref*, kv::Control::EventType);
        const char* name;
    } kButtons[2] = {{"Career and KVO", 0.25f, &SupportDialog::tapCareerVsKvo, "careerVsKvo"},
                     {"Future Plans", 0.75f, &SupportDialog::tapFuture, "future"}};
    for (const auto& k : kButtons) {
        c.valueText = k.text;
        if (KvoFlexButton* b = KvoFlexButton::create(c, this, kv::controlHandler(k.fn))) {
            b->setPosition(inner.width * k.at, y);
            innerPanel->addChild(b, 3, k.name);
        }
    }
}

void SupportDialog::openDetails(int topic) {
    // A tap while a dialog is already open on this one is ignored, so two quick taps cannot stack
    // two details dialogs.
    if (dialogOpenOn(this)) return;
    DetailsDialog::openOn(this, topic);
}

void SupportDialog::tapCareerVsKvo(kv::Ref*, kv::Control::EventType) {
    openDetails(24);
}
void SupportDialog::tapFuture(kv::Ref*, kv::Control::EventType) {
    openDetails(25);
}
