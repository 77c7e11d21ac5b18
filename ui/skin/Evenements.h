#pragma once

#include <functional>

class QObject;

namespace calvane {

// An event of a control, told with the object that fires it.
using TNotifyEvent = std::function<void(QObject* ASender)>;

}  // namespace calvane
