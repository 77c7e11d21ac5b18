/*
 * Carries out the write operations on the links between grading periods and services. Most methods
 * are thin: they build a forms object on the shared descriptor and hand it the operation's name
 * and arguments, so an operation is defined by its descriptor entry together with its one-line
 * body. The two activity operations and the deletion are written out here because they reach
 * beyond the link's own row. An activity change is stored first and then spread by
 * PropagerActivite; a deletion removes the dependent rows first and the link last. The array
 * operations call the single ones number by number.
 */
#include "services/relations/ImplServiceMrv_RelationPeriodeNotationService.h"

#include "schooldata/eleves/TableMrv_ECTSEleve.h"
#include "schooldata/notation/TableMrv_PeriodeNotation.h"
#include "schooldata/notation/TableMrv_RelationEleveService.h"
#include "schooldata/notation/TableMrv_Service.h"
#include "services/interfaces/notation/ServiceRelationEleveService.h"
#include "services/notation/ServiceMrv_ECTSEleve.h"
#include "services/relations/FormesStandardLien.h"

namespace calvane {

namespace {

using TFormesPeriodeService = TFormesStandardLien<TXiRelationPeriodeNotationService>;
using F = TypeFormeStandard;

// Parameter name shared by the entries that address one existing link; it matches neither the
// model parameter of CreerSurModele nor the array parameters.
constexpr std::string_view kLien = "ANumeroRelationPeriodeNotationService";

// Builds the entry of an operation that writes a single column of an existing link.
// Champ("ModifierSeuilECTS", "SeuilAcquisitionECTS", Modifiable) gives a ModificationChamp entry
// on kLien with no references, the Modifiable test and that one column. The operation and its
// column are named apart because they need not match, as this example shows.
TOperationLien Champ(std::string_view ANom, std::string_view AChamp,
                     TypeTestArticle ATest = TypeTestArticle::Aucun) {
  return {ANom, F::ModificationChamp, kLien, {}, ATest, {AChamp}};
}

}  // namespace

// The names in this table are the strings the method bodies pass to the forms, so an entry and its
// method have to be renamed together; no compiler error tells of a mismatch. Entries of the form
// Propre have their whole body in this file, and Tableau entries name the single operation they
// repeat.
const TDescripteurServiceLien& TServiceRelationPeriodeNotationService::DescripteurStatique() {
  // A function-local static: built at the first call, then shared by every instance of the
  // service.
  static const TDescripteurServiceLien descripteur{
      "TServiceRelationPeriodeNotationService",
      &IServiceRelationPeriodeNotationService::Table,
      &TableLien<TXiRelationPeriodeNotationService>,
      {{"CreerSurModele", F::CreationSurModele, "ARelationPeriodeNotationService"},
       {"Creer",
        F::Creation,
        "",
        {{"ANumeroPeriodeNotation", "NumeroPeriodeNotation", &TableLien<TXiPeriodeNotation>, true},
         {"ANumeroService", "NumeroService", &TableLien<TXiService>, false, false}},
        TypeTestArticle::Aucun,
        {"NumeroPeriodeNotation", "NumeroService"}},
       {"Modifier",
        F::ModificationArticle,
        kLien,
        {{"ARelationPeriodeNotationService",
          "",
          &TableLien<TXiRelationPeriodeNotationService>,
          false,
          false,
          {},
          true}}},
       Champ("ModifierPeriodeActive", "PeriodeActive"),
       Champ("ModifierMoyenneParSousMatiere", "MoyenneParSousMatiere"),
       Champ("ModifierRefBulletinSurLaClasse", "RefBulletinSurLaClasse"),
       Champ("ModifierAvecBonus", "AvecBonus"),
       Champ("ModifierUniquementNotesSupA10", "UniquementNotesSupA10"),
       Champ("ModifierCoefficientService", "CoefficientService"),
       Champ("ModifierCoefficientNoteHaute", "CoefficientNoteHaute"),
       Champ("ModifierCoefficientNoteBasse", "CoefficientNoteBasse"),
       Champ("ModifierArrondi", "Arrondi"),
       Champ("ModifierArrondiMoyClasseGroupe", "ArrondiMoyClasseGroupe"),
       {"InverserActivitePeriode", F::Propre, kLien},
       {"ModifierActivitePeriodeEtServicesConnexes",
        F::Propre,
        kLien,
        {},
        TypeTestArticle::Modifiable},
       {"ModifierActiviteServiceConnexesPourTableau",
        F::Tableau,
        "ATableauRelationsPeriodeNotationService",
        {},
        TypeTestArticle::Aucun,
        {},
        "ModifierActivitePeriodeEtServicesConnexes"},
       Champ("ModifierNombreECTS", "NombreECTS", TypeTestArticle::Modifiable),
       Champ("ModifierSeuilECTS", "SeuilAcquisitionECTS", TypeTestArticle::Modifiable),
       {"Supprimer", F::Propre, kLien, {}, TypeTestArticle::Existence},
       {"SupprimerTableau",
        F::Tableau,
        "ATableauRelations",
        {},
        TypeTestArticle::Aucun,
        {},
        "Supprimer",
        TypeVerbeTableau::Suppression}}};
  return descripteur;
}

void TServiceRelationPeriodeNotationService::CreerSurModele(
    TypeRelationPeriodeNotationService& ARelationPeriodeNotationService, uint32_t& ANumeroCree) {
  // The number is assigned after the form has returned, so an exception leaves the caller's
  // ANumeroCree as it was.
  ANumeroCree =
      TFormesPeriodeService(*this, Descripteur()).CreerSurModele(ARelationPeriodeNotationService);
}

void TServiceRelationPeriodeNotationService::Creer(uint32_t ANumeroPeriodeNotation,
                                                   uint32_t ANumeroService, uint32_t& ANumeroCree) {
  // The arguments follow the column order of the "Creer" entry, period then service. Both are
  // uint32_t, so a swap would compile.
  ANumeroCree = TFormesPeriodeService(*this, Descripteur())
                    .Creer("Creer", ANumeroPeriodeNotation, ANumeroService);
}

void TServiceRelationPeriodeNotationService::Modifier(
    uint32_t ANumeroRelationPeriodeNotationService,
    TypeRelationPeriodeNotationService& ARelationPeriodeNotationService) {
  // Writes the record as the caller gives it, PeriodeActive included, with no call to
  // PropagerActivite from this body.
  TFormesPeriodeService(*this, Descripteur())
      .Modifier("Modifier", ANumeroRelationPeriodeNotationService, ARelationPeriodeNotationService);
}

// Defines one single-column setter. #Nom turns the method's name into the operation name, so
// ModifierArrondi calls ModifierChamp("ModifierArrondi", ...) and needs a descriptor entry spelled
// the same. Type has to be the parameter type declared in the header, otherwise the definition
// matches no declared method.
#define CALVANE_LIEN_PERIODE_MODIFIER(Nom, Type)                                               \
  void TServiceRelationPeriodeNotationService::Nom(uint32_t ANumeroRelation, Type AValeur) {   \
    TFormesPeriodeService(*this, Descripteur()).ModifierChamp(#Nom, ANumeroRelation, AValeur); \
  }
// Stores the flag alone; the operations that also spread it are the two written out below.
CALVANE_LIEN_PERIODE_MODIFIER(ModifierPeriodeActive, bool)
CALVANE_LIEN_PERIODE_MODIFIER(ModifierMoyenneParSousMatiere, bool)
CALVANE_LIEN_PERIODE_MODIFIER(ModifierRefBulletinSurLaClasse, bool)
CALVANE_LIEN_PERIODE_MODIFIER(ModifierAvecBonus, bool)
CALVANE_LIEN_PERIODE_MODIFIER(ModifierUniquementNotesSupA10, bool)
CALVANE_LIEN_PERIODE_MODIFIER(ModifierCoefficientService, uint16_t)
CALVANE_LIEN_PERIODE_MODIFIER(ModifierCoefficientNoteHaute, uint16_t)
CALVANE_LIEN_PERIODE_MODIFIER(ModifierCoefficientNoteBasse, uint16_t)
CALVANE_LIEN_PERIODE_MODIFIER(ModifierArrondi, TypeArrondiNote)
CALVANE_LIEN_PERIODE_MODIFIER(ModifierArrondiMoyClasseGroupe, TypeArrondiNote)
CALVANE_LIEN_PERIODE_MODIFIER(ModifierNombreECTS, int32_t)
CALVANE_LIEN_PERIODE_MODIFIER(ModifierSeuilECTS, uint16_t)
#undef CALVANE_LIEN_PERIODE_MODIFIER

void TServiceRelationPeriodeNotationService::InverserActivitePeriode(
    uint32_t ANumeroRelationPeriodeNotationService) {
  // The new state is the negation of the stored one: a link read as active is written back
  // inactive.
  auto& liens = TableDeBase<TXiRelationPeriodeNotationService>(Base());
  TypeRelationPeriodeNotationService lien;
  liens.LireArticle(ANumeroRelationPeriodeNotationService, lien);
  lien.PeriodeActive = !lien.PeriodeActive;
  liens.Modifier(ANumeroRelationPeriodeNotationService, lien);
  // Comes after the write because only the link's number is passed on: the new flag has to be in
  // the table already to be found there.
  PropagerActivite(ANumeroRelationPeriodeNotationService);
}

void TServiceRelationPeriodeNotationService::ModifierActivitePeriodeEtServicesConnexes(
    uint32_t ANumeroRelationPeriodeNotationService, bool APeriodeActive) {
  auto& liens = TableDeBase<TXiRelationPeriodeNotationService>(Base());
  // Tested before anything is read or written, so a refused link stays unchanged and nothing is
  // spread.
  VerifierArticleModifiable(*this, liens, ANumeroRelationPeriodeNotationService);
  TypeRelationPeriodeNotationService lien;
  liens.LireArticle(ANumeroRelationPeriodeNotationService, lien);
  // There is no shortcut for an equal value: setting an active link to active still writes it and
  // runs the propagation again.
  lien.PeriodeActive = APeriodeActive;
  liens.Modifier(ANumeroRelationPeriodeNotationService, lien);
  PropagerActivite(ANumeroRelationPeriodeNotationService);
}

TRef<IResultat> TServiceRelationPeriodeNotationService::ModifierActiviteServiceConnexesPourTableau(
    const std::vector<uint32_t>& ATableauRelationsPeriodeNotationService, bool APeriodeActive,
    TypeOptionOperationTableau AOption) {
  // Each number goes through the full single operation, with its own test and propagation. The
  // link is read afresh each time, so changes made by the propagation of an earlier number are
  // taken into account.
  return TFormesPeriodeService(*this, Descripteur())
      .Tableau("ModifierActiviteServiceConnexesPourTableau",
               ATableauRelationsPeriodeNotationService, AOption, [&](uint32_t ANumero) {
                 ModifierActivitePeriodeEtServicesConnexes(ANumero, APeriodeActive);
               });
}

void TServiceRelationPeriodeNotationService::Supprimer(
    uint32_t ANumeroRelationPeriodeNotationService) {
  // One transaction spans the dependent rows and the link.
  EnTransaction([&]() -> TRef<IResultat> {
    auto& liens = TableDeBase<TXiRelationPeriodeNotationService>(Base());
    // Checked first, so that an unknown number ends the operation before any pupil's row is
    // touched.
    liens.VerifierArticleExiste(ANumeroRelationPeriodeNotationService, false);
    // The pupils' rows hang on the link alone: each goes through its service, a refusal of
    // one does not keep the link.
    const std::vector<uint32_t> bonus =
        TableDeBase<TXiRelationEleveService>(Base()).ListerRelationsDeLaRelation(
            ANumeroRelationPeriodeNotationService);
    if (!bonus.empty())
      ServiceDe<IServiceRelationEleveService>(*this)->SupprimerTableau(bonus,
                                                                       OOT_ContinuerSiErreur);
    // The ECTS table may be missing from the base, unlike the bonus table, which is taken by
    // reference. A null pointer means there are no credits to remove, and the deletion goes on.
    if (auto* ects = TableDeBaseSiPresente<TXiECTSEleve>(Base())) {
      // The numbers are held in a list of their own, so deleting the rows does not disturb what is
      // being walked.
      const std::vector<uint32_t> credits =
          ects->ECTSDeService(ANumeroRelationPeriodeNotationService);
      if (!credits.empty())
        ServiceDe<IServiceECTSEleve>(*this)->SupprimerTableau(credits, OOT_ContinuerSiErreur);
    }
    // Last, because the bonus and ECTS rows are found through this link's number.
    liens.Supprimer(ANumeroRelationPeriodeNotationService);
    return {};
  });
}

TRef<IResultat> TServiceRelationPeriodeNotationService::SupprimerTableau(
    const std::vector<uint32_t>& ATableauRelations, TypeOptionOperationTableau AOption) {
  // Goes through Supprimer for each number, so that the links deleted in bulk take their dependent
  // rows with them as well.
  return TFormesPeriodeService(*this, Descripteur())
      .Tableau("SupprimerTableau", ATableauRelations, AOption,
               [this](uint32_t ANumero) { Supprimer(ANumero); });
}

}  // namespace calvane
