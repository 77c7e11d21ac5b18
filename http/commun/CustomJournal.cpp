/*
 * Turns traced text into lines for the process's journal writer, and finds journals by name.
 * Tracer drops text while the journal is inactive; otherwise EcrireLigne, supplied by the derived
 * class, shapes the line and EcrireTexte passes it down to EcrireTexteAvantPied, which queues it
 * with its file, header, footer and purge rules. The periodic journal chooses its file from the
 * present date. Constructors and destructors keep the shared name table up to date, so a journal
 * can be found by name only while it exists.
 */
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
  // Naming the writer here forces its construction first; function statics are destroyed in
  // reverse order.
  static TEcrivainJournaux& ecrivain = EcrivainJournaux();
  static std::map<std::string, TCustomJournal*> table;
  (void)ecrivain;
  return table;
}

// The decimal digits of AValeur on ANombre places, zeros in front (AValeur fits).
void EcrireChiffres(char* APlace, int AValeur, int ANombre) {
  // Fills from the last place backwards, since the remainder by 10 gives the lowest digit first: 7
  // on 3 places becomes "007".
  for (int rang = ANombre - 1; rang >= 0; --rang) {
    APlace[rang] = static_cast<char>('0' + AValeur % 10);
    AValeur /= 10;
  }
}

// "dd/mm/yyyy hh:nn:ss:zzz" of the moment at the end of ATexte. Written digit by digit: the
// format machinery of snprintf cost more than the rest of a line, and a journal traced on every
// call stamps every line.
void AjouterHorodate(std::string& ATexte, TDateTime AMoment) {
  const TypeDateHeureDecodee d = DecoderDateHeure(AMoment);
  // Such a year does not fit the four fixed places below, so this rare case goes through snprintf.
  if (d.Annee < 0 || d.Annee > 9999) {
    char horodate[64];
    std::snprintf(horodate, sizeof horodate, "%02d/%02d/%04d %02d:%02d:%02d:%03d", d.Jour, d.Mois,
                  d.Annee, d.Heure, d.Minute, d.Seconde, d.Milli);
    ATexte += horodate;
    return;
  }
  // The separators of this template stay; only the letters are overwritten, at fixed offsets.
  char horodate[] = "dd/mm/yyyy hh:nn:ss:zzz";
  EcrireChiffres(horodate, d.Jour, 2);
  EcrireChiffres(horodate + 3, d.Mois, 2);
  EcrireChiffres(horodate + 6, d.Annee, 4);
  EcrireChiffres(horodate + 11, d.Heure, 2);
  EcrireChiffres(horodate + 14, d.Minute, 2);
  EcrireChiffres(horodate + 17, d.Seconde, 2);
  EcrireChiffres(horodate + 20, d.Milli, 3);
  // The size less one leaves out the terminating null.
  ATexte.append(horodate, sizeof horodate - 1);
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
  // Only the last separator matters for the split: "logs\Evenements\.log" gives the folder
  // "logs/Evenements/" and the extension ".log". Without a separator the folder is empty and the
  // whole path serves as the extension.
  std::replace(FChemin.begin(), FChemin.end(), '\\', '/');
  size_t barre = FChemin.rfind('/');
  FDossier = barre == std::string::npos ? std::string() : FChemin.substr(0, barre + 1);
  FExtension = barre == std::string::npos ? FChemin : FChemin.substr(barre + 1);
  // A journal created under a name already in the table takes the entry over from the earlier one.
  TableJournaux()[FNom] = this;
}

TCustomJournal::~TCustomJournal() {
  auto& table = TableJournaux();
  auto trouve = table.find(FNom);
  // The entry may by now belong to a later journal of the same name, so it is erased only when it
  // still points here.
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
  // The active flag is tested here and not in EcrireLigne, so a direct call to EcrireLigne writes
  // whatever the flag says.
  if (FActif) EcrireLigne(ATexte);
}

TDateTime TCustomJournal::Maintenant() {
  return TUtilitaireDateTime::Maintenant();
}

void TCustomJournal::EcrireTexte(const std::string& ATexte) {
  EcrireTexteAvantPied(ATexte, {});
}

void TCustomJournal::EcrireTexteAvantPied(const std::string& ATexte, const std::string& APied) {
  // Everything is gathered here, on the calling thread, so that the queued line carries its own
  // values for the file, header and purge limits.
  TypeLigneJournal ligne;
  ligne.Source = FSource;
  ligne.Fichier = GetNomFichierCourant();
  ligne.Entete = GetEntete();
  ligne.Pied = APied;
  ligne.Texte = ATexte;
  ligne.Purge = Purge();
  ligne.Prive = FFichiersPrives;
  EcrivainJournaux().Ecrire(std::move(ligne));
}

std::vector<std::string> TCustomJournal::GetListeFichiers() {
  std::vector<std::string> noms;
  std::error_code erreur;
  // With the error code, a folder that cannot be opened gives an empty list instead of an
  // exception.
  for (const auto& entree : fs::directory_iterator(FDossier.empty() ? "." : FDossier, erreur)) {
    if (!entree.is_regular_file(erreur)) continue;
    std::string nom = entree.path().filename().string();
    // Other files in the folder are passed over; the extension is cut off so that GetCheminFichier
    // can rebuild the path from the name.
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
  // Megabytes to bytes: 5 gives 5242880. The cast comes before the product, which would overflow
  // 32 bits from 2048 upwards; a zero or negative limit is passed on as 0.
  purge.TailleMax = FTailleMaxMo <= 0 ? 0 : static_cast<uint64_t>(FTailleMaxMo) * 1048576;
  return purge;
}

bool TCustomJournal::Purger() {
  // Runs at once on the calling thread, with the same folder, extension and limit as those sent
  // with each line.
  return PurgerFichiersJournal(Purge());
}

// The base receives false as its active flag, so Tracer writes nothing until SetActif(true) is
// called.
TJournalHttpPeriodiqueSimple::TJournalHttpPeriodiqueSimple(std::string ANom, bool AAdministrable,
                                                           int32_t ATailleMaxMo,
                                                           bool ATracerActivation, bool AHorodate,
                                                           bool AQuotidien, std::string AChemin)
    : TCustomJournal(std::move(ANom), AAdministrable, ATailleMaxMo, false, std::move(AChemin)),
      FQuotidien(AQuotidien),
      FHorodate(AHorodate),
      FTracerActivation(ATracerActivation) {}

std::string TJournalHttpPeriodiqueSimple::GetNomFichierCourant() {
  // Made again when the day changes, not for every line.
  const TDateTime maintenant = Maintenant();
  const TypeDateHeureDecodee d = DecoderDateHeure(maintenant);
  // 15 March 2024 gives 20240315 for a daily journal and 20240300 for a monthly one, whose key
  // therefore changes only with the month.
  const int64_t date =
      (static_cast<int64_t>(d.Annee) * 100 + d.Mois) * 100 + (FQuotidien ? d.Jour : 0);
  // The empty name covers the first call, when no path has been made yet.
  if (FNomFichierCourant.empty() || date != FDateNomFichier) {
    FNomFichierCourant = GetCheminFichier(NomFichierDate(maintenant, FQuotidien));
    FDateNomFichier = date;
  }
  return FNomFichierCourant;
}

void TJournalHttpPeriodiqueSimple::EcrireLigne(const std::string& ATexte) {
  // An exception raised while the line is built or queued ends here: the line is lost, but the
  // caller goes on.
  try {
    std::string ligne;
    // The 32 covers the 23 characters of the time stamp, the 3 of " : " and the 2 of the line end,
    // so the string normally grows without reallocating.
    ligne.reserve(32 + static_cast<size_t>(Indentation()) + ATexte.size());
    if (FHorodate) {
      AjouterHorodate(ligne, Maintenant());
      ligne += " : ";
    }
    ligne.append(static_cast<size_t>(Indentation()), ' ');
    ligne += ATexte;
    ligne += "\r\n";
    EcrireTexte(ligne);
  } catch (const std::exception&) {
  }
}

void TJournalHttpPeriodiqueSimple::SetActif(bool AActif) {
  // Compared before the base call, which overwrites the old flag; setting the same state again
  // traces nothing.
  bool change = AActif != GetActif();
  TCustomJournal::SetActif(AActif);
  // Goes straight to EcrireLigne because the flag is already off when deactivating, and Tracer
  // would drop the message.
  if (FTracerActivation && change) EcrireLigne(AActif ? "Trace activée" : "Trace désactivée");
}

}  // namespace calvane
