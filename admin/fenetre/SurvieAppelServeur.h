#pragma once

#include <QObject>
#include <QPointer>
#include <type_traits>
#include <utility>

namespace calvane {

// A call to the server waits for its answer with the main loop running, and what the loop runs
// meanwhile may delete the page, frame or dialog that made it: the window showing another page,
// the server locked, removed or left for another one. Runs AAppel and answers whether AObjet is
// still there after it; when it is not, the caller touches nothing of it any more. An exception
// of AAppel goes through unchanged.
template <class T, class F>
[[nodiscard]] bool SurvitAAppel(T& AObjet, F&& AAppel) {
  static_assert(std::is_base_of_v<QObject, T>);
  const QPointer<T> vivant(&AObjet);
  std::forward<F>(AAppel)();
  return !vivant.isNull();
}

}  // namespace calvane
