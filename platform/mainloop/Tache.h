#pragma once

#include <concepts>
#include <cstddef>
#include <memory>
#include <type_traits>
#include <utility>

namespace calvane {

// A task handed to another thread: a callable run at most once, moved, never copied, so
// that what it captures (owned bytes, plain values) has one owner at a time.
class TTache {
 public:
  TTache() = default;
  TTache(std::nullptr_t) {}
  template <class F>
  requires(!std::same_as<std::remove_cvref_t<F>, TTache> && std::invocable<std::decay_t<F>&>)
      TTache(F&& AFonction) {
    using TFonction = std::decay_t<F>;
    // An empty function or null function pointer gives an empty task.
    if constexpr (std::is_constructible_v<bool, const TFonction&> && !std::is_class_v<TFonction>) {
      if (!AFonction) return;
    } else if constexpr (requires(const TFonction& AF) { AF == nullptr; }) {
      if (AFonction == nullptr) return;
    }
    FFonction = std::make_unique<TModele<TFonction>>(std::forward<F>(AFonction));
  }
  TTache(TTache&&) noexcept = default;
  TTache& operator=(TTache&&) noexcept = default;
  TTache(const TTache&) = delete;
  TTache& operator=(const TTache&) = delete;

  explicit operator bool() const { return FFonction != nullptr; }
  void operator()() { FFonction->Executer(); }

 private:
  struct TConcept {
    virtual ~TConcept() = default;
    virtual void Executer() = 0;
  };
  template <class F>
  struct TModele final : TConcept {
    template <class G>
    explicit TModele(G&& AFonction) : FFonction(std::forward<G>(AFonction)) {}
    void Executer() override { FFonction(); }
    F FFonction;
  };

  std::unique_ptr<TConcept> FFonction;
};

}  // namespace calvane
