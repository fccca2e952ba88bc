#pragma once

#include "ui/guide/ManualKeys.h"
#include "ui/guide/manual/ManualSection.h"

#include <QWidget>

class QBoxLayout;

namespace kestrun {

/// The manual's sidebar, and beside it the page of the chosen section.
class ManualView : public QWidget {
public:
    explicit ManualView(ManualKeys keys);

private:
    void select(ManualSection section);
    void buildSidebar();
    void buildPage();

    ManualKeys keys_;
    ManualSection section_ = ManualSection::guide;
    QBoxLayout* sidebar_;
    QBoxLayout* page_;
};

} // namespace kestrun
