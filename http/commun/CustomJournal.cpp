#include "http/commun/CustomJournal.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <map>

#include "foundation/erreurs/ExceptionsStandard.h"
#include "foundation/formatage/DateHeure.h"
#include "foundation/temps/CustomTime.h"
#include "platform/fichiers/EcrivainJournaux.h"

namespace calvane {

namespace fs = std::filesystem;

namespace {

// The process's one journal writer; made before the table so that it outlives it.
TEcrivainJournaux& EcrivainJournaux() {
  static TEcrivainJournaux ecrivain;
  return ecrivain;
}

// The table of journals by name (main thread only).
std::map<std::string, TCustomJournal*>& TableJournaux() {
  static TEcrivainJournaux& ecrivain = EcrivainJournaux();
  static std::map<std::string, TCustomJournal*> table;
  (void)ecrivain;
  return table;
}

}  // namespace

std::string NomFichierDate(TDateTime ADate, bool AQuotidien) {
  TypeDateHeureDecodee d = DecoderDateHeure(ADate);
  char texte[16];
  if (AQuotidien)
    std::snprintf(texte, sizeof texte, "%04d-%02d-%02d", d.Annee, d.Mois, d.Jour);
  else
    std::snprintf(texte, sizeof texte, "%04d-%02d", d.Annee, d.Mois);
  return texte;
}

TCustomJournal::TCustomJournal(std::string ANom, bool AAdministrable, int32_t ATailleMaxMo,
                               bool AActif, std::string AChemin)
    : FSource(EcrivainJournaux().NouvelleSource()),
      FNom(std::move(ANom)),
      FChemin(std::move(AChemin)),
      FActif(AActif),
      FTailleMaxMo(ATailleMaxMo),
      FAdministrable(AAdministrable) {
  std::replace(FChemin.begin(), FChemin.end(), '\\', '/');
  size_t barre = FChemin.rfind('/');
  FDossier = barre == std::string::npos ? std::string() : FChemin.substr(0, barre + 1);
  FExtension = barre == std::string::npos ? FChemin : FChemin.substr(barre + 1);
  TableJournaux()[FNom] = this;
}

TCustomJournal::~TCustomJournal() {
  auto& table = TableJournaux();
  auto trouve = table.find(FNom);
  if (trouve != table.end() && trouve->second == this) table.erase(trouve);
  EcrivainJournaux().Oublier(FSource);
}

void TCustomJournal::ViderJournaux() {
  EcrivainJournaux().Vider();
}

TCustomJournal* TCustomJournal::GetJournalParNom(const std::string& ANom) {
  auto& table = TableJournaux();
  auto trouve = table.find(ANom);
  return trouve == table.end() ? nullptr : trouve->second;
}

void TCustomJournal::TracerDansJournal(const std::string& ANom, const std::string& ATexte) {
  if (TCustomJournal* journal = GetJournalParNom(ANom)) journal->Tracer(ATexte);
}

void TCustomJournal::Tracer(const std::string& ATexte) {
  if (FActif) EcrireLigne(ATexte);
}

TDateTime TCustomJournal::Maintenant() {
  return TUtilitaireDateTime::Maintenant();
}

void TCustomJournal::EcrireTexte(const std::string& ATexte) {
  EcrireTexteAvantPied(ATexte, {});
}

void TCustomJournal::EcrireTexteAvantPied(const std::string& ATexte, const std::string& APied) {
  TypeLigneJournal ligne;
  ligne.Source = FSource;
  ligne.Fichier = GetNomFichierCourant();
  ligne.Entete = GetEntete();
  ligne.Pied = APied;
  ligne.Texte = ATexte;
  ligne.Purge = Purge();
  EcrivainJournaux().Ecrire(std::move(ligne));
}

std::vector<std::string> TCustomJournal::GetListeFichiers() {
  std::vector<std::string> noms;
  std::error_code erreur;
  for (const auto& entree : fs::directory_iterator(FDossier.empty() ? "." : FDossier, erreur)) {
    if (!entree.is_regular_file(erreur)) continue;
    std::string nom = entree.path().filename().string();
    if (nom.size() >= FExtension.size() && nom.ends_with(FExtension))
      noms.push_back(nom.substr(0, nom.size() - FExtension.size()));
  }
  std::sort(noms.begin(), noms.end());
  noms.erase(std::unique(noms.begin(), noms.end()), noms.end());
  return noms;
}

std::string TCustomJournal::GetCheminFichier(const std::string& ANom) {
  return FDossier + ANom + FExtension;
}

void TCustomJournal::SupprimerFichier(const std::string& ANom) {
  std::string chemin = GetCheminFichier(ANom);
  // Gone at once for whoever lists the folder; the writer drops what it still holds for the
  // file and closes it before deleting it again.
  std::error_code erreur;
  fs::remove(chemin, erreur);
  EcrivainJournaux().Supprimer(std::move(chemin));
}

TypePurgeJournal TCustomJournal::Purge() const {
  TypePurgeJournal purge;
  purge.Dossier = FDossier;
  purge.Extension = FExtension;
  purge.TailleMax = FTailleMaxMo <= 0 ? 0 : static_cast<uint64_t>(FTailleMaxMo) * 1048576;
  return purge;
}

bool TCustomJournal::Purger() {
  return PurgerFichiersJournal(Purge());
}

TJournalHttpPeriodiqueSimple::TJournalHttpPeriodiqueSimple(std::string ANom, bool AAdministrable,
                                                           int32_t ATailleMaxMo,
                                                           bool ATracerActivation, bool AHorodate,
                                                           bool AQuotidien, std::string AChemin)
    : TCustomJournal(std::move(ANom), AAdministrable, ATailleMaxMo, false, std::move(AChemin)),
      FQuotidien(AQuotidien),
      FHorodate(AHorodate),
      FTracerActivation(ATracerActivation) {}

std::string TJournalHttpPeriodiqueSimple::GetNomFichierCourant() {
  return GetCheminFichier(NomFichierDate(Maintenant(), FQuotidien));
}

void TJournalHttpPeriodiqueSimple::EcrireLigne(const std::string& ATexte) {
  try {
    std::string ligne;
    if (FHorodate) {
      TypeDateHeureDecodee d = DecoderDateHeure(Maintenant());
      char horodate[32];
      std::snprintf(horodate, sizeof horodate, "%02d/%02d/%04d %02d:%02d:%02d:%03d", d.Jour, d.Mois,
                    d.Annee, d.Heure, d.Minute, d.Seconde, d.Milli);
      ligne = std::string(horodate) + " : " + GetIndentation() + ATexte;
    } else {
      ligne = GetIndentation() + ATexte;
    }
    EcrireTexte(ligne + "\r\n");
  } catch (const std::exception&) {
  }
}

void TJournalHttpPeriodiqueSimple::SetActif(bool AActif) {
  bool change = AActif != GetActif();
  TCustomJournal::SetActif(AActif);
  if (FTracerActivation && change) EcrireLigne(AActif ? "Trace activée" : "Trace désactivée");
}

}  // namespace calvane
