#ifndef VELKOR_FRAMEWORK_LISTITEM_H
#define VELKOR_FRAMEWORK_LISTITEM_H

// The mark of a list row: controls inside a row take the touch priority just
// before their dialog's back layer, so rows can be tapped while the dialog
// swallows every other touch.

namespace velkor {

class IListItem {
public:
    virtual ~IListItem() = default;
};

}  // namespace velkor

#endif
