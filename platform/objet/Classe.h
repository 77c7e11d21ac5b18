#pragma once

#include <string_view>

namespace calvane {

// What a class reference is in this code: a static descriptor per class with
// its name and its parent's descriptor. Meta-information, the binary format and
// serialisable exceptions identify classes by it.
struct TClasse {
  std::string_view Nom;
  const TClasse* Parent = nullptr;

  bool HeriteDe(const TClasse& AAncetre) const {
    for (const TClasse* c = this; c; c = c->Parent)
      if (c == &AAncetre) return true;
    return false;
  }
};

}  // namespace calvane

// Declares the class descriptor of a class whose root declares `Classe()` virtual.
// Put it first in the class body; it leaves the access at private.
#define CALVANE_CLASSE(NomClasse, ClasseParente)                                          \
 public:                                                                                  \
  static const ::calvane::TClasse& ClasseStatique() {                                     \
    static const ::calvane::TClasse classe{#NomClasse, &ClasseParente::ClasseStatique()}; \
    return classe;                                                                        \
  }                                                                                       \
  const ::calvane::TClasse& Classe() const override {                                     \
    return ClasseStatique();                                                              \
  }                                                                                       \
                                                                                          \
 private:
