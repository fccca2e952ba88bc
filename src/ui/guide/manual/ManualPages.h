#pragma once

#include "ui/guide/manual/ManualContent.h"

#include <functional>

class QWidget;

/// The two kinds of page in the manual.
namespace kestrun::ManualPages {

/// `open` is told which section the user wants to read.
QWidget* start(const ManualKeys& keys, const std::function<void(ManualSection)>& open);

QWidget* topic(ManualSection section, const ManualTopic& topic);

} // namespace kestrun::ManualPages
