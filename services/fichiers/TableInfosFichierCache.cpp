#include "services/fichiers/TableInfosFichierCache.h"

#include <algorithm>
#include <boost/describe/enum_to_string.hpp>

#include "foundation/texte/I_JournalEvenements.h"
#include "schooldata/fichiers/TableCP_FichierExterne.h"

namespace calvane {

std::string TypeInfosFichierATraiter::StrEtat() const {
  return boost::describe::enum_to_string(FEtat, "");
}

TTableInfosFichierATraiter::TTableInfosFichierATraiter(TypeHorloge AHorloge)
    : FHorloge(std::move(AHorloge)) {}

void TTableInfosFichierATraiter::Attacher(IJournauxEvenements* AJournal,
                                          const TXiFichierExterne* ATable) {
  FJournal = AJournal;
  FTable = ATable;
}

void TTableInfosFichierATraiter::Ajouter(uint32_t ANumero, TypeEtatFichierExterne AEtat) {
  TEntree& entree = FInfos[ANumero];
  entree.Infos = TypeInfosFichierATraiter{ANumero, AEtat, FHorloge(), 0, 0};
  entree.Rang = FProchainRang++;
}

void TTableInfosFichierATraiter::AjouterOuModifierEtat(uint32_t ANumero,
                                                       TypeEtatFichierExterne AEtat) {
  const auto trouve = FInfos.find(ANumero);
  if (trouve == FInfos.end()) return Ajouter(ANumero, AEtat);
  trouve->second.Infos.FEtat = AEtat;
  trouve->second.Infos.FDate = FHorloge();
}

void TTableInfosFichierATraiter::ModifierEtat(uint32_t ANumero, TypeEtatFichierExterne AEtat) {
  const auto trouve = FInfos.find(ANumero);
  if (trouve == FInfos.end() || trouve->second.Infos.FEtat == AEtat) return;
  TypeInfosFichierATraiter& infos = trouve->second.Infos;
  infos.FEtat = AEtat;
  infos.FDate = FHorloge();
  infos.FNombreErreur = 0;
  trouve->second.Rang = FProchainRang++;
}

void TTableInfosFichierATraiter::ModifierPriorite(uint32_t ANumero, uint32_t APriorite) {
  const auto trouve = FInfos.find(ANumero);
  if (trouve == FInfos.end()) return;
  TypeInfosFichierATraiter& infos = trouve->second.Infos;
  Journaliser("TacheDeFond", true, 1,
              Chemin(ANumero) + " - " + infos.StrEtat() + " - " + std::to_string(APriorite),
              "Changement priorité");
  infos.FPriorite = APriorite;
}

void TTableInfosFichierATraiter::SignalerErreur(uint32_t ANumero, bool AFatale) {
  const auto trouve = FInfos.find(ANumero);
  if (trouve == FInfos.end()) return;
  TypeInfosFichierATraiter& infos = trouve->second.Infos;
  const std::string detail = Chemin(ANumero) + " - " + infos.StrEtat();
  if (AFatale) {
    Journaliser("TacheDeFond", true, 1, detail, "Suppression sur erreur fatale");
    FInfos.erase(trouve);
    return;
  }
  ++infos.FNombreErreur;
  const uint32_t limite =
      infos.FEtat == EFX_AAnalyser ? kErreursMaxAAnalyser : kErreursMaxATransferer;
  if (infos.FNombreErreur > limite) {
    Journaliser("TacheDeFond", true, 1, detail, "Suppression sur erreurs multiples");
    FInfos.erase(trouve);
    return;
  }
  Journaliser("TacheDeFond", true, 1, detail + " - " + std::to_string(infos.FNombreErreur),
              "Mise en erreur");
  infos.FDate = FHorloge();
}

void TTableInfosFichierATraiter::Retirer(uint32_t ANumero) {
  FInfos.erase(ANumero);
}

std::optional<uint32_t> TTableInfosFichierATraiter::ProchainATransferer() const {
  const TEntree* meilleure = nullptr;
  for (const auto& [numero, entree] : FInfos) {
    if (entree.Infos.FEtat != EFX_ATransferer) continue;
    if (!meilleure || entree.Infos.FPriorite > meilleure->Infos.FPriorite ||
        (entree.Infos.FPriorite == meilleure->Infos.FPriorite &&
         (entree.Infos.FDate < meilleure->Infos.FDate ||
          (entree.Infos.FDate == meilleure->Infos.FDate && entree.Rang < meilleure->Rang))))
      meilleure = &entree;
  }
  if (!meilleure) return std::nullopt;
  return meilleure->Infos.FNumeroFichierExterne;
}

std::vector<uint32_t> TTableInfosFichierATraiter::ListerParEtat(TypeEtatFichierExterne AEtat,
                                                                size_t AMaximum) const {
  std::vector<const TEntree*> entrees;
  for (const auto& [numero, entree] : FInfos)
    if (entree.Infos.FEtat == AEtat) entrees.push_back(&entree);
  std::sort(entrees.begin(), entrees.end(),
            [](const TEntree* A, const TEntree* B) { return A->Rang < B->Rang; });
  if (AMaximum > 0 && entrees.size() > AMaximum) entrees.resize(AMaximum);
  std::vector<uint32_t> numeros;
  numeros.reserve(entrees.size());
  for (const TEntree* entree : entrees) numeros.push_back(entree->Infos.FNumeroFichierExterne);
  return numeros;
}

const TypeInfosFichierATraiter* TTableInfosFichierATraiter::Infos(uint32_t ANumero) const {
  const auto trouve = FInfos.find(ANumero);
  return trouve == FInfos.end() ? nullptr : &trouve->second.Infos;
}

std::string TTableInfosFichierATraiter::Chemin(uint32_t ANumero) const {
  if (!FTable || !FTable->ArticleExiste(ANumero)) return {};
  const TypeFichierExterne& fichier = FTable->Donnees(ANumero);
  const std::string sousRepertoire =
      FTable->GetSousRepertoireGenre(static_cast<int32_t>(fichier.Genre));
  return sousRepertoire.empty() ? fichier.CheminRelatif
                                : sousRepertoire + "/" + fichier.CheminRelatif;
}

void TTableInfosFichierATraiter::Journaliser(const std::string& ACategorie, bool AAvertissement,
                                             int32_t ANiveau, const std::string& ADetail,
                                             const std::string& ATitre) const {
  if (FJournal)
    FJournal->Ecrire(ACategorie, AAvertissement ? "Avertissement" : "Informations", ANiveau,
                     ADetail, ATitre);
}

}  // namespace calvane
