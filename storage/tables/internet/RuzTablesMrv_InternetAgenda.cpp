#include "storage/tables/internet/RuzTablesMrv_InternetAgenda.h"

#include <array>

#include "foundation/base/BaseXi.h"
#include "foundation/objet/ProduitsQuelm.h"
#include "foundation/texte/ChaineRessource.h"
#include "schooldata/rencontres/TableMrv_Rencontre.h"
#include "schooldata/viescolaire/TableMrv_ConseilDeClasse.h"
#include "storage/tables/CopieChampsHomonymes.h"
#include "storage/tables/PremiereVersionSelonProduit.h"
#include "storage/tables/internet/RuzTablesMrv_InternetActualites.h"
#include "storage/tables/viescolaire/ErreurGenreConversion.h"

namespace calvane {

namespace {

constexpr std::array<TChaineRessource, 1> kChainesInternetAgenda = {{
    {"RuzInternet_SRessourceAgendaInexistante", 91020, "Ressource Agenda inexistante"},
}};

TXiClientServeur_* TableAgenda(const TRuzXiMrv& ATable, const TClasse& AClasse) {
  return ATable.BaseXiMrv().GetTableDeClasseOuDescendante(AClasse);
}

// Councils and meetings; null for the other kinds.
const TClasse* ClasseRessourceAgenda(TypeGenreInternetEvenement AGenre) {
  if (AGenre == GIE_ConseilDeClasse) return &TXiConseilDeClasse::ClasseStatique();
  if (AGenre == GIE_Rencontre) return &TXiRencontre::ClasseStatique();
  return nullptr;
}

uint32_t RessourceAgendaVersNumero(const TRuzXiMrv& ATable, TypeGenreInternetEvenement AGenre,
                                   uint32_t AIdent, TRef<IErreur>& AErreur) {
  if (AGenre == GIE_Autres) return 0;
  if (const TClasse* classe = ClasseRessourceAgenda(AGenre))
    return ATable.IdentVersNumero(ATable.BaseXiMrv().GetTableFromType(*classe), AIdent, false,
                                  AErreur);
  AjouterErreurGenreConversion(true, ATable.GetXi(), ChaineRessource(kChainesInternetAgenda[0]),
                               AErreur);
  return 0;
}

uint32_t RessourceAgendaVersIdent(const TRuzXiMrv& ATable, TypeGenreInternetEvenement AGenre,
                                  uint32_t ANumero, TRef<IErreur>& AErreur) {
  if (AGenre == GIE_Autres) return 0;
  if (const TClasse* classe = ClasseRessourceAgenda(AGenre))
    return ATable.NumeroVersIdent(ATable.BaseXiMrv().GetTableFromType(*classe), ANumero, false,
                                  AErreur);
  AjouterErreurGenreConversion(false, ATable.GetXi(), ChaineRessource(kChainesInternetAgenda[0]),
                               AErreur);
  return 0;
}

// Events reach classes, groups, teachers, inspectors and staff only.
const TClasse* ClassePublicEvenement(TypeGenreInternetPublic AGenre) {
  switch (AGenre) {
    case InternetPublic_Classe:
    case InternetPublic_Groupe:
    case InternetPublic_Professeur:
    case InternetPublic_Inspecteur:
    case InternetPublic_Personnel:
      return ClasseTablePublicInternet(AGenre);
    default:
      return nullptr;
  }
}

}  // namespace

void TRuzInternetEvenement::RuzVersArticle(const TypeRuzInternetEvenement& ARuz,
                                           TypeInternetEvenement& AArticle, uint8_t,
                                           TRef<IErreur>& AErreur) {
  CopierChampsHomonymes(ARuz, AArticle);
  AArticle.NumeroIndividu =
      AuteurInternetVersNumero(*this, ARuz.GenreIndividu, ARuz.IdentIndividu, true, AErreur);
  AArticle.NumeroRessourceAgenda =
      RessourceAgendaVersNumero(*this, ARuz.Genre, ARuz.IdentRessourceAgenda, AErreur);
}

void TRuzInternetEvenement::ArticleVersRuz(const TypeInternetEvenement& AArticle,
                                           TypeRuzInternetEvenement& ARuz, uint8_t, uint32_t,
                                           TRef<IErreur>& AErreur) {
  CopierChampsHomonymes(AArticle, ARuz);
  ARuz.IdentIndividu = AuteurInternetVersIdent(*this, AArticle.GenreIndividu,
                                               AArticle.NumeroIndividu, true, AErreur);
  ARuz.IdentRessourceAgenda =
      RessourceAgendaVersIdent(*this, AArticle.Genre, AArticle.NumeroRessourceAgenda, AErreur);
}

void TRuzInternetEvenementAvant24_0_0::RuzVersArticle(
    const TypeRuzInternetEvenementAvant24_0_0& ARuz, TypeInternetEvenement& AArticle, uint8_t,
    TRef<IErreur>& AErreur) {
  CopierChampsHomonymes(ARuz, AArticle);
  AArticle.NumeroIndividu =
      AuteurInternetVersNumero(*this, ARuz.GenreIndividu, ARuz.IdentIndividu, true, AErreur);
  AArticle.NumeroRessourceAgenda = 0;
}

void TRuzInternetEvenementAvant24_0_0::ArticleVersRuz(const TypeInternetEvenement& AArticle,
                                                      TypeRuzInternetEvenementAvant24_0_0& ARuz,
                                                      uint8_t, uint32_t, TRef<IErreur>& AErreur) {
  CopierChampsHomonymes(AArticle, ARuz);
  ARuz.IdentIndividu = AuteurInternetVersIdent(*this, AArticle.GenreIndividu,
                                               AArticle.NumeroIndividu, true, AErreur);
}

void TRuzInternetEvenementAvant21_0_0::RuzVersArticle(
    const TypeRuzInternetEvenementAvant21_0_0& ARuz, TypeInternetEvenement& AArticle, uint8_t,
    TRef<IErreur>&) {
  CopierChampsHomonymes(ARuz, AArticle);
  AArticle.GenreIndividu = GIA_Administratif;
  AArticle.NumeroIndividu = 0;
  AArticle.Verrouille = false;
  AArticle.NumeroRessourceAgenda = 0;
}

void TRuzInternetRelationEvenementPublic::RuzVersArticle(
    const TypeRuzInternetRelationEvenementPublic& ARuz,
    TypeInternetRelationEvenementPublic& AArticle, uint8_t, TRef<IErreur>& AErreur) {
  CopierChampsHomonymes(ARuz, AArticle);
  AArticle.NumeroInternetEvenement =
      IdentVersNumero(TableAgenda(*this, TXiInternetEvenement::ClasseStatique()),
                      ARuz.IdentInternetEvenement, true, AErreur);
  const TClasse* classe = ClassePublicEvenement(ARuz.GenrePublic);
  AArticle.NumeroPublic = classe ? IdentVersNumero(BaseXiMrv().GetTableFromType(*classe),
                                                   ARuz.IdentPublic, true, AErreur)
                                 : 0;
}

void TRuzInternetRelationEvenementPublic::ArticleVersRuz(
    const TypeInternetRelationEvenementPublic& AArticle,
    TypeRuzInternetRelationEvenementPublic& ARuz, uint8_t, uint32_t, TRef<IErreur>& AErreur) {
  CopierChampsHomonymes(AArticle, ARuz);
  ARuz.IdentInternetEvenement =
      NumeroVersIdent(TableAgenda(*this, TXiInternetEvenement::ClasseStatique()),
                      AArticle.NumeroInternetEvenement, true, AErreur);
  const TClasse* classe = ClassePublicEvenement(AArticle.GenrePublic);
  ARuz.IdentPublic = classe ? NumeroVersIdent(BaseXiMrv().GetTableFromType(*classe),
                                              AArticle.NumeroPublic, true, AErreur)
                            : 0;
}

TRuzXi* InstancierTableStockee(const TXiInternetEvenement*, TRuzBaseMrv& ARuzBase,
                               const TypeVersion& APremiereVersion, const std::string& ANom) {
  const TypeVersion version = ARuzBase.GetVersionBase();
  if (VersionAvant(version, TypeVersion{21}))
    return ARuzBase.AjouterTable<TRuzInternetEvenementAvant21_0_0, TXiInternetEvenement>(
        APremiereVersion, ANom);
  if (VersionAvant(version, TypeVersion{24}))
    return ARuzBase.AjouterTable<TRuzInternetEvenementAvant24_0_0, TXiInternetEvenement>(
        APremiereVersion, ANom);
  return ARuzBase.AjouterTable<TRuzInternetEvenement, TXiInternetEvenement>(APremiereVersion, ANom);
}

void EnregistrerRuzTablesMrv_InternetAgenda() {
  DeclarerChainesRessources(kChainesInternetAgenda);
}

}  // namespace calvane
