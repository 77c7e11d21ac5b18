/*
 * Answers the console's state questions by calling the supplied source functions each time,
 * keeping no copy of their results.
 */
#include "application/surveillance/EtatServeurConsole.h"

#include <utility>

namespace calvane {

namespace {

// A source that was not supplied counts as false, since calling an empty function would throw.
bool Vrai(const std::function<bool()>& ASource) {
  return ASource && ASource();
}

}  // namespace

TEtatServeurConsole::TEtatServeurConsole(TSourcesSurveillanceServeurHttp ASources)
    : FSources(std::move(ASources)) {}

bool TEtatServeurConsole::ConnecteAuServeur() {
  return Vrai(FSources.ConnecteAuServeur);
}

bool TEtatServeurConsole::EspacesPublies() {
  return Vrai(FSources.SitePublie);
}

std::string TEtatServeurConsole::NomBaseChargee() {
  // The name is asked for only after both conditions hold, so its source is never called without a
  // loaded base.
  if (!ConnecteAuServeur() || !Vrai(FSources.BaseChargee) || !FSources.NomBaseChargee) return {};
  return FSources.NomBaseChargee();
}

bool TEtatServeurConsole::ModeExclusif() {
  return Vrai(FSources.ModeExclusif);
}

uint32_t TEtatServeurConsole::NbrSaisiesEnAttente() {
  return FSources.NombreSaisiesEnAttente ? FSources.NombreSaisiesEnAttente() : 0;
}

}  // namespace calvane
