/*
 * Splits a command line at the first "--" and answers questions about the switches before it. On
 * top of that, it works out whether the program was started from a network drive and rebuilds the
 * command line of the original program from the words of its local copy. The process-wide objects
 * are built on first use and kept, so later changes to the options or the context do not alter
 * them.
 */
#include "shared/application/LigneDeCommande.h"

#include <algorithm>
#include <filesystem>

#include "foundation/texte/Format.h"
#include "platform/fichiers/Partition.h"
#include "platform/processus/Processus.h"
#include "shared/application/I_ContexteExecution.h"
#include "shared/options/OptionsWrapperCommunProduits.h"

namespace calvane {

namespace {
// The length is compared first, so front() is not called on an empty word.
bool EstInterrupteur(std::string_view AMot, std::string_view ANom) {
  return AMot.size() == ANom.size() + 1 && (AMot.front() == '-' || AMot.front() == '/') &&
         AMot.substr(1) == ANom;
}
}  // namespace

TLigneDeCommande::TLigneDeCommande(std::vector<std::string> AMots) : FMots(std::move(AMots)) {
  // Guarantees a word 0, which the search from begin() + 1 and the loops starting at 0 rely on.
  if (FMots.empty()) FMots.emplace_back();
  const auto fin = std::find(FMots.begin() + 1, FMots.end(), "--");
  // For "prog -a b -- x" the mark is at index 3 and the count is 2; without a mark, end() gives
  // the number of words less one.
  FNombreAvantDebogage = static_cast<int32_t>(fin - FMots.begin()) - 1;
}

const TLigneDeCommande& TLigneDeCommande::Processus() {
  static const TLigneDeCommande ligne(ArgumentsProcessus());
  return ligne;
}

std::string TLigneDeCommande::ParamStr(int32_t ANumero) const {
  if (ANumero < 0 || ANumero > ParamCount()) return {};
  return FMots[static_cast<size_t>(ANumero)];
}

bool TLigneDeCommande::IemeParametreEst(int32_t ANumero, std::string_view ANom) const {
  return ANumero >= 0 && ANumero <= ParamCount() &&
         EstInterrupteur(FMots[static_cast<size_t>(ANumero)], ANom);
}

bool TLigneDeCommande::ParametrePresent(std::string_view ANom) const {
  for (int32_t i = 0; i <= ParamCount(); ++i)
    if (IemeParametreEst(i, ANom)) return true;
  return false;
}

bool TLigneDeCommande::ValeurParam(std::string_view ANom, std::string& AValeur) const {
  for (int32_t i = 0; i <= ParamCount(); ++i)
    if (IemeParametreEst(i, ANom)) {
      // ParamStr gives an empty text past ParamCount, so a switch just before "--" does not take
      // that mark as its value.
      AValeur = ParamStr(i + 1);
      return true;
    }
  return false;
}

std::vector<std::string> TLigneDeCommande::ParamsDbg() const {
  // Skips the program's path and "--": with a count of 2 the debugging words start at index 4.
  // Without a mark the start falls beyond the end and the list is empty.
  const size_t debut = static_cast<size_t>(ParamCount()) + 2;
  if (debut > FMots.size()) return {};
  return {FMots.begin() + static_cast<ptrdiff_t>(debut), FMots.end()};
}

TLancementADistance::TLancementADistance(const TLigneDeCommande& ALigne, bool AEstSurDisqueDistant)
    : FMots(ALigne.Mots()),
      FEstLanceSurDisqueDistant(AEstSurDisqueDistant),
      FEstInitialementLanceSurDisqueDistant(ALigne.ParametrePresent("CopieLocale")) {
  ALigne.ValeurParam("ExeOriginal", FExeOriginalDistant);
}

std::string TLancementADistance::LigneDeCommandeOriginale() const {
  std::string ligne = FExeOriginalDistant + " ";
  for (size_t i = 1; i < FMots.size(); ++i) {
    const std::string& mot = FMots[i];
    if (EstInterrupteur(mot, "CopieLocale")) continue;
    // These two switches carry a value, so the following word is dropped with them; "-CopieLocale"
    // stands alone. The names must stay in step with FormatterParametres.
    if (EstInterrupteur(mot, "ExeOriginal") || EstInterrupteur(mot, "Contexte")) {
      ++i;
      continue;
    }
    ligne += mot + " ";
  }
  return ligne;
}

std::string TLancementADistance::FormatterParametres(std::string_view AExeDistant,
                                                     std::string_view AContexte) {
  return Formater("-%s -%s \"%s\" -%s \"%s\"",
                  {"CopieLocale", "ExeOriginal", AExeDistant, "Contexte", AContexte});
}

const TLancementADistance& TSingletonLancementADistance::GetLancementADistance() {
  static const TLancementADistance lancement = [] {
    const std::string dossier = std::filesystem::path(CheminExecutable()).parent_path().string();
    // The option is tested first, so the simulation works without examining the drive. An empty
    // folder counts as local.
    const bool distant = OptionsCommunProduits().TestLancementADistance ||
                         (!dossier.empty() && EstSurDisqueDistant(dossier));
    return TLancementADistance(TLigneDeCommande::Processus(), distant);
  }();
  return lancement;
}

std::string TSingletonLancementADistance::FormatterParametres(std::string_view AExeDistant) {
  // The context is looked up at each call, so one registered later is still taken into account.
  const TRef<IContexteExecution> contexte = ContexteExecution();
  return FormatterParametres(AExeDistant, contexte ? contexte->GetNom() : std::string());
}

}  // namespace calvane
