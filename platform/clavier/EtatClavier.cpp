/*
 * Reads the Caps Lock state through an X library loaded at run time. The constructor does all the
 * setup and may stop at several steps; the fields it leaves null then make the query answer false
 * and the destructor skip what was never opened.
 */
#include "platform/clavier/EtatClavier.h"

#include <X11/XKBlib.h>
#include <dlfcn.h>

#include <cstdlib>

namespace calvane {
namespace {

using TXOpenDisplay = Display* (*)(const char*);
using TXCloseDisplay = int (*)(Display*);
using TXkbGetIndicatorState = Status (*)(Display*, unsigned int, unsigned int*);

class TEtatClavierX11 final : public IEtatClavier {
 public:
  TEtatClavierX11() {
    if (!std::getenv("DISPLAY")) return;
    FBibliotheque = dlopen("libX11.so.6", RTLD_NOW | RTLD_LOCAL);
    if (!FBibliotheque) return;
    auto ouvrir = reinterpret_cast<TXOpenDisplay>(dlsym(FBibliotheque, "XOpenDisplay"));
    FFermer = reinterpret_cast<TXCloseDisplay>(dlsym(FBibliotheque, "XCloseDisplay"));
    FIndicateurs =
        reinterpret_cast<TXkbGetIndicatorState>(dlsym(FBibliotheque, "XkbGetIndicatorState"));
    // The display is opened only when all three functions were found, so a non-null FAffichage
    // implies that FFermer and FIndicateurs can be called.
    if (ouvrir && FFermer && FIndicateurs) FAffichage = ouvrir(nullptr);
  }
  ~TEtatClavierX11() override {
    // The display closes before the library is unloaded, since FFermer points into that library.
    if (FAffichage) FFermer(FAffichage);
    if (FBibliotheque) dlclose(FBibliotheque);
  }
  TEtatClavierX11(const TEtatClavierX11&) = delete;
  TEtatClavierX11& operator=(const TEtatClavierX11&) = delete;

  bool VerrMajActive() override {
    unsigned int indicateurs = 0;
    if (!FAffichage || FIndicateurs(FAffichage, XkbUseCoreKbd, &indicateurs) != Success)
      return false;
    // The first indicator is Caps Lock's.
    return (indicateurs & 1u) != 0;
  }

 private:
  void* FBibliotheque = nullptr;
  Display* FAffichage = nullptr;
  TXCloseDisplay FFermer = nullptr;
  TXkbGetIndicatorState FIndicateurs = nullptr;
};

}  // namespace

std::unique_ptr<IEtatClavier> CreerEtatClavierSysteme() {
  return std::make_unique<TEtatClavierX11>();
}

}  // namespace calvane
