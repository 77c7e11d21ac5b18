#include "schooldata/publication/TableMrv_PublicationSurInternet.h"

#include "http/texte/HttpChaine.h"
#include "schooldata/tables/CatalogueTablesMrv.h"

namespace calvane {

TXiPublicationSurInternet::TXiPublicationSurInternet() {
  FIndexCle = CreerIndex(true, {"IdentPere", "Nom", "Indice"});
  FIndexOrdreFreres = CreerIndex(false, {"IdentPere", "Nom", "Rang", "Indice"});
  CreerIndex(false, {"IdentPere"});
}

uint32_t TXiPublicationSurInternet::NumeroNoeud(uint32_t AIdentPere, std::string_view ANom,
                                                uint32_t AIndice) {
  TypePublicationSurInternet cle;
  if (ANom.empty() && AIndice == 0) {
    cle.Ident = AIdentPere;
    return AIdentPere == 0 || !IndexIdent() ? 0 : IndexIdent()->ChercherNumero(&cle, 1);
  }
  cle.IdentPere = AIdentPere;
  cle.Nom = ANom;
  cle.Indice = AIndice;
  return FIndexCle->ChercherNumero(cle, 3);
}

bool TXiPublicationSurInternet::NoeudPublie(uint32_t AIdentPere, std::string_view ANom,
                                            uint32_t AIndice) {
  const uint32_t numero = NumeroNoeud(AIdentPere, ANom, AIndice);
  return numero != 0 && Donnees(numero).Publie;
}

uint32_t TXiPublicationSurInternet::IdentCategorie(uint32_t AIdentPere, std::string_view ANom,
                                                   uint32_t AIndice) {
  const uint32_t numero = NumeroNoeud(AIdentPere, ANom, AIndice);
  if (numero == 0) return 0;
  const TypePublicationSurInternet& noeud = Donnees(numero);
  return noeud.TypeVariable == KTypeCategorie ? noeud.Ident : 0;
}

std::string TXiPublicationSurInternet::ValeurVariable(uint8_t ATypeVariable, uint32_t AIdentPere,
                                                      std::string_view ANom, uint32_t AIndice) {
  const uint32_t numero = NumeroNoeud(AIdentPere, ANom, AIndice);
  if (numero == 0) return {};
  const TypePublicationSurInternet& noeud = Donnees(numero);
  return noeud.TypeVariable == ATypeVariable ? noeud.Valeur : std::string();
}

bool TXiPublicationSurInternet::ValeurBooleen(uint32_t AIdentPere, std::string_view ANom,
                                              uint32_t AIndice) {
  return THttpChaine::StringToBoolean(ValeurVariable(KTypeBooleen, AIdentPere, ANom, AIndice));
}

uint32_t TXiPublicationSurInternet::ValeurCardinal(uint32_t AIdentPere, std::string_view ANom,
                                                   uint32_t AIndice) {
  return THttpChaine::StringToCardinal(ValeurVariable(KTypeCardinal, AIdentPere, ANom, AIndice));
}

std::vector<uint32_t> TXiPublicationSurInternet::ListeFils(uint32_t AIdentPere,
                                                           std::string_view ANom, uint32_t AIndice,
                                                           bool ARecursif) {
  std::vector<uint32_t> fils;
  TypePublicationSurInternet cle;
  cle.IdentPere = AIdentPere;
  bool trouve = false;
  const int32_t nombre = FIndexOrdreFreres->Nombre();
  for (int32_t rang = FIndexOrdreFreres->RangPourCle(cle, 1, trouve); rang >= 1 && rang <= nombre;
       ++rang) {
    const uint32_t numero = FIndexOrdreFreres->NumeroParRang(rang);
    if (numero == 0) break;
    const TypePublicationSurInternet& noeud = Donnees(numero);
    if (noeud.IdentPere != AIdentPere) break;
    if ((ANom.empty() || noeud.Nom == ANom) && (AIndice == 0 || noeud.Indice == AIndice))
      fils.push_back(numero);
    // A node pointing to itself would never end the walk.
    if (ARecursif && noeud.Ident != 0 && noeud.Ident != AIdentPere) {
      std::vector<uint32_t> descendants = ListeFils(noeud.Ident, ANom, 0, true);
      fils.insert(fils.end(), descendants.begin(), descendants.end());
    }
  }
  return fils;
}

uint32_t TXiPublicationSurInternet::Theme(uint32_t AEspace) {
  return ValeurCardinal(IdentCategorie(0, "Espace", AEspace), "Theme");
}

int32_t TXiPublicationSurInternet::ValeurEntier(uint32_t AIdentPere, std::string_view ANom,
                                                uint32_t AIndice) {
  return THttpChaine::StringToInteger(ValeurVariable(KTypeEntier, AIdentPere, ANom, AIndice));
}

uint32_t TXiPublicationSurInternet::IdentParametresOnglet(uint32_t AOnglet) {
  return IdentCategorie(IdentCategorie(0, "Onglets", 0), "Onglet", AOnglet);
}

namespace {
// The kind of the timetable tab, whose category holds the timetable settings.
constexpr uint32_t KOngletEmploiDuTemps = 16;
}  // namespace

bool TXiPublicationSurInternet::LimiterConsultation() {
  return ValeurBooleen(IdentParametresOnglet(KOngletEmploiDuTemps), "LimiterConsultation");
}

int32_t TXiPublicationSurInternet::DureeConsultation() {
  return ValeurEntier(IdentParametresOnglet(KOngletEmploiDuTemps), "DureeConsultation");
}

bool TXiPublicationSurInternet::PublierCahierDeTextes() {
  return ValeurBooleen(IdentParametresOnglet(KOngletEmploiDuTemps), "PublierCahierDeTextes");
}

bool TXiPublicationSurInternet::PublierICALEmploiDuTemps() {
  return ValeurBooleen(IdentParametresOnglet(KOngletEmploiDuTemps), "PublierICAL");
}

bool TXiPublicationSurInternet::PublierMemo() {
  return ValeurBooleen(IdentParametresOnglet(KOngletEmploiDuTemps), "PublierMemo");
}

bool TXiPublicationSurInternet::PublierCoursAnnule() {
  return ValeurBooleen(IdentParametresOnglet(KOngletEmploiDuTemps), "PublierCoursAnnule");
}

void EnregistrerTableMrv_PublicationSurInternet(TCatalogueTablesMrv& ACatalogue) {
  ACatalogue.Enregistrer<TXiPublicationSurInternet>();
}

}  // namespace calvane
