#pragma once

// How a page's controller meets the window. The window owns one controller per page and gives
// each a narrow context: the editor state, the controls, what the window shows, the language,
// the flow runner and the message dialog. After every read, profile load, default reset and
// display-set switch the window asks every controller to refresh its page from the store.

#include <QString>

#include <functional>

class QWidget;

namespace orln7a {

class FlowRunner;
class LanguageTable;
class SkinControls;
struct EditorState;
struct LayoutPlan;

// What the window shows. The navigation owns it; the hidden selector radios (rb_1 .. rb_6,
// rb_Lang1 .. rb_Lang3) only mirror it.
struct ViewState {
    enum class Page { Main, Second, Adv, Breath, Macro, Gun };
    Page page = Page::Main;
    // The display set 1..3, which is also the language.
    int displaySet = 1;

    // The key mode whose buttons page 1 shows: 0 for key mode 1 ("Main"), 1 for key mode 2.
    int keyModeShown() const { return page == Page::Second ? 1 : 0; }
    // The window page 1..5 in front.
    int windowPage() const;
};

struct PageContext {
    // The main window: the parent of the page's dialogs, and its client area.
    QWidget& window;
    EditorState& state;
    SkinControls& controls;
    const ViewState& view;
    FlowRunner& flows;
    // The text of a language key in the current display set, and its whole table.
    std::function<QString(const QString& key)> text;
    std::function<const LanguageTable&()> language;
    // The current display set's layout plan.
    std::function<const LayoutPlan&()> layout;
    // The message dialog with one OK button.
    std::function<void(const QString& text)> showMessage;
    // Every page again from the store (after a handler changed more than its own page).
    std::function<void()> requestRefresh;
    // Gives a label that rolls under the pointer its caption back.
    std::function<void()> stopRolling;
};

class PageController {
public:
    virtual ~PageController() = default;
    // Sets every control of the page from the store and the view. Widgets are written under
    // signal blockers: a refresh runs no handler and changes nothing in the store.
    virtual void RefreshFromStore() = 0;
};

inline int ViewState::windowPage() const {
    switch (page) {
    case Page::Main:
    case Page::Second:
        return 1;
    case Page::Adv:
        return 2;
    case Page::Breath:
        return 3;
    case Page::Macro:
        return 4;
    case Page::Gun:
        return 5;
    }
    return 1;
}

} // namespace orln7a
