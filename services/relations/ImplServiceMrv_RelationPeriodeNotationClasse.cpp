/*
 * Implements the links between grading periods and classes, which carry coefficients, closing
 * flags, publication dates and the class council's date. Single-field changes and most list
 * changes are generated by macros that pass the method's own name to TFormesStandardLien, which
 * finds the matching descriptor entry. Creation, the change of template and the two operations on
 * the council's date are written by hand, since they derive values or depend on the stored row.
 * List methods end in the one-row method, so a rule placed there holds for both.
 */
#include "services/relations/ImplServiceMrv_RelationPeriodeNotationClasse.h"

#include <cmath>

#include "schooldata/base/BaseXiMrv.h"
#include "schooldata/classes/TableMrv_Classe.h"
#include "schooldata/notation/TableMrv_PeriodeNotation.h"
#include "schooldata/releves/TableMrv_Bulletin.h"
#include "schooldata/viescolaire/Requetes_Conseils.h"
#include "services/relations/FormesStandardLien.h"

namespace calvane {

namespace {

using TFormesPeriodeClasse = TFormesStandardLien<TXiRelationPeriodeNotationClasse>;
using FC = TypeFormeStandard;

// Shared by the entries that act on one existing link, so that they name the same argument.
constexpr std::string_view kLienClasse = "ANumeroRelationPeriodeNotationClasse";

// Builds the entry of a method that changes one field of a link. ChampClasse("ModifierArrondi",
// "Arrondi") gives a ModificationChamp entry whose field list holds "Arrondi" alone. The first
// name must be spelled as the method is, because the macro below derives its string from the
// method's name.
TOperationLien ChampClasse(std::string_view ANom, std::string_view AChamp) {
  return {ANom, FC::ModificationChamp, kLienClasse, {}, TypeTestArticle::Aucun, {AChamp}};
}

// Builds the entry of a list method. AUnitaire names the one-row operation run for an element, as
// "ModifierNoteCloture" for "ModifierNoteClotureDuTableau"; the macro call that defines the method
// has to name the same one.
TOperationLien TableauClasse(std::string_view ANom, std::string_view AUnitaire) {
  return {ANom, FC::Tableau, "ATableauRelations",           {}, TypeTestArticle::Aucun,
          {},   AUnitaire,   TypeVerbeTableau::Modification};
}

// The school-life closing of a predefined period is the year's end date at its position: the
// first day of the next period for the first trimesters and semester, whose end is a day before.
TDateTime DateClotureVSDeLaPeriode(const TXiPeriodeNotation& APeriodes, uint32_t APeriode) {
  // A period that is not predefined has no closing date here; 0 stands for no date, and Creer
  // stores it as it is.
  if (!APeriodes.EstUnePeriodePredefinie(APeriode)) return 0;
  const int32_t indice = APeriodes.IndicePeriodePredefinie(APeriode);
  const TDateTime fin = APeriodes.GetDateFin(APeriode);
  // A first trimester ending on 30 November closes on 1 December. A predefined period at a
  // position other than these three, ending on 30 June, closes on 30 June itself.
  const bool veille =
      indice == PremierTrimestre || indice == SecondTrimestre || indice == PremierSemestre;
  return veille ? fin + 1 : fin;
}

}  // namespace

const TDescripteurServiceLien& TServiceRelationPeriodeNotationClasse::DescripteurStatique() {
  // The order of the entries follows the methods, but they are found by name. FC::Propre marks
  // operations whose work is done in this class rather than by a standard form: the template
  // change, the plain loops and the council's date. "ModifierBulletin" still lists its reference,
  // because the method has it checked through this entry.
  static const TDescripteurServiceLien descripteur{
      "TServiceRelationPeriodeNotationClasse",
      &IServiceRelationPeriodeNotationClasse::Table,
      &TableLien<TXiRelationPeriodeNotationClasse>,
      {{"CreerSurModele", FC::CreationSurModele, "ARelationPeriodeNotationClasse"},
       // Its own dates, on the standard form's tests and declarations.
       {"Creer",
        FC::Creation,
        "",
        {{"ANumeroPeriodeNotation", "NumeroPeriodeNotation", &TableLien<TXiPeriodeNotation>, true},
         {"ANumeroClasse", "NumeroClasse", &TableLien<TXiClasse>, false}},
        TypeTestArticle::Aucun,
        {"NumeroPeriodeNotation", "NumeroClasse"}},
       ChampClasse("ModifierCoefficient", "Coefficient"),
       ChampClasse("ModifierArrondi", "Arrondi"),
       ChampClasse("ModifierNoteCloture", "NoteCloturee"),
       TableauClasse("ModifierNoteClotureDuTableau", "ModifierNoteCloture"),
       ChampClasse("ModifierApprCloture", "AppCloturee"),
       TableauClasse("ModifierApprClotureDuTableau", "ModifierApprCloture"),
       ChampClasse("ModifierApprConseilCloture", "AppConseilCloturee"),
       TableauClasse("ModifierApprConseilClotureDuTableau", "ModifierApprConseilCloture"),
       ChampClasse("ModifierB2ICloture", "B2ICloture"),
       TableauClasse("ModifierB2IClotureDuTableau", "ModifierB2ICloture"),
       {"ModifierBulletin",
        FC::Propre,
        kLienClasse,
        {{"ANumeroBulletin", "NumeroBulletin", &TableLien<TXiBulletin>, false}}},
       TableauClasse("ModifierBulletinDuTableau", "ModifierBulletin"),
       ChampClasse("ModifierDateClotureVS", "DateClotureVS"),
       TableauClasse("ModifierDateClotureVSDuTableau", "ModifierDateClotureVS"),
       TableauClasse("ModifierDateClotureVSDuTableauParLaDateConseil", "ModifierDateClotureVS"),
       ChampClasse("ModifierDateBulletin", "DatePublicationBulletin"),
       {"ModifierTableauDatePublicationBulletin", FC::Propre, "ATableauRelations"},
       ChampClasse("ModifierPublierBulletin", "BulletinPublie"),
       {"ModifierTableauPublierBulletin", FC::Propre, "ATableauRelations"},
       ChampClasse("ModifierDateReleve", "DatePublicationReleve"),
       {"ModifierTableauDatePublicationReleve", FC::Propre, "ATableauRelations"},
       ChampClasse("ModifierPublierReleve", "RelevePublie"),
       {"ModifierTableauPublierReleve", FC::Propre, "ATableauRelations"},
       {"ModifierDateConseilClasse",
        FC::Propre,
        "",
        {{"ANumeroClasse", "", &TableLien<TXiClasse>, false},
         {"ANumeroPeriodeNotation", "", &TableLien<TXiPeriodeNotation>, false}}},
       {"Supprimer", FC::Suppression, kLienClasse, {}, TypeTestArticle::Existence}}};
  return descripteur;
}

void TServiceRelationPeriodeNotationClasse::CreerSurModele(
    TypeRelationPeriodeNotationClasse& ARelationPeriodeNotationClasse, uint32_t& ANumeroCree) {
  ANumeroCree =
      TFormesPeriodeClasse(*this, Descripteur()).CreerSurModele(ARelationPeriodeNotationClasse);
}

void TServiceRelationPeriodeNotationClasse::Creer(uint32_t ANumeroPeriodeNotation,
                                                  uint32_t ANumeroClasse, uint32_t& ANumeroCree) {
  // One forms object serves both the reference checks and the access to the table, so both use the
  // same service and descriptor.
  const TFormesPeriodeClasse formes(*this, Descripteur());
  auto& liens = formes.Table();
  // Starts from the table's own new record, so fields not set below keep the table's initial
  // values.
  TypeRelationPeriodeNotationClasse lien = liens.NouvelArticle();
  lien.NumeroPeriodeNotation = ANumeroPeriodeNotation;
  lien.NumeroClasse = ANumeroClasse;
  // Published only once the period gives a date.
  lien.BulletinPublie = lien.RelevePublie = false;
  // The references are checked before the period is read for its dates, and before anything is
  // written.
  formes.VerifierReferences(Descripteur().Operation("Creer"), lien);
  const auto& periodes = TableDeBase<TXiPeriodeNotation>(Base());
  // The period may be 0, and then the record keeps its initial dates and both flags stay false.
  // The existence test keeps the date lookups away from a number that has no row.
  if (ANumeroPeriodeNotation != 0 && periodes.ArticleExiste(ANumeroPeriodeNotation)) {
    // For a first trimester ending on 30 November, the closing is 1 December, both publication
    // dates are 30 November and both flags become true. A period that is not predefined gets a
    // closing of 0 but still takes its publication dates from its end.
    lien.DateClotureVS = DateClotureVSDeLaPeriode(periodes, ANumeroPeriodeNotation);
    lien.DatePublicationReleve = periodes.GetDateFin(ANumeroPeriodeNotation);
    lien.DatePublicationBulletin = lien.DatePublicationReleve;
    // An end date of 0 means no date, so the link is created unpublished rather than published on
    // an empty date.
    lien.BulletinPublie = lien.DatePublicationBulletin > 0;
    lien.RelevePublie = lien.DatePublicationReleve > 0;
  }
  // The record is complete at this point, so the dates and flags arrive with the row in a single
  // creation.
  ANumeroCree = liens.Creer(lien);
}

// Defines a one-field method. #Nom turns the method's name into the string used for the lookup, so
// renaming a method means renaming its descriptor entry as well.
#define CALVANE_LIEN_CLASSE_MODIFIER(Nom, Type)                                                  \
  void TServiceRelationPeriodeNotationClasse::Nom(uint32_t ANumeroRelationPeriodeNotationClasse, \
                                                  Type AValeur) {                                \
    TFormesPeriodeClasse(*this, Descripteur())                                                   \
        .ModifierChamp(#Nom, ANumeroRelationPeriodeNotationClasse, AValeur);                     \
  }
// Defines a list method that reports through an IResultat. Unitaire is an ordinary member call
// inside the lambda, so its own rules apply to an element; AValeur is captured by copy.
#define CALVANE_LIEN_CLASSE_DU_TABLEAU(Nom, Unitaire, Type)                                     \
  TRef<IResultat> TServiceRelationPeriodeNotationClasse::Nom(const TTableau& ATableauRelations, \
                                                             Type AValeur, TOption AOption) {   \
    return TFormesPeriodeClasse(*this, Descripteur())                                           \
        .Tableau(#Nom, ATableauRelations, AOption,                                              \
                 [this, AValeur](uint32_t ANumero) { Unitaire(ANumero, AValeur); });            \
  }
// A plain loop: the first failing element ends it with its exception.
#define CALVANE_LIEN_CLASSE_BOUCLE_SIMPLE(Nom, Unitaire, Type)                                     \
  void TServiceRelationPeriodeNotationClasse::Nom(const TTableau& ATableauRelations, Type AValeur, \
                                                  TOption /*AOption*/) {                           \
    for (uint32_t numero : ATableauRelations) Unitaire(numero, AValeur);                           \
  }

// Type has to be the parameter type declared in the class, or the definition matches no member.
// The plain loops accept AOption to fit the interface and do not read it.
// ModifierBulletinDuTableau is generated here although its one-row method is written out below.
CALVANE_LIEN_CLASSE_MODIFIER(ModifierCoefficient, uint16_t)
CALVANE_LIEN_CLASSE_MODIFIER(ModifierArrondi, TypeArrondiNote)
CALVANE_LIEN_CLASSE_MODIFIER(ModifierNoteCloture, bool)
CALVANE_LIEN_CLASSE_DU_TABLEAU(ModifierNoteClotureDuTableau, ModifierNoteCloture, bool)
CALVANE_LIEN_CLASSE_MODIFIER(ModifierApprCloture, bool)
CALVANE_LIEN_CLASSE_DU_TABLEAU(ModifierApprClotureDuTableau, ModifierApprCloture, bool)
CALVANE_LIEN_CLASSE_MODIFIER(ModifierApprConseilCloture, bool)
CALVANE_LIEN_CLASSE_DU_TABLEAU(ModifierApprConseilClotureDuTableau, ModifierApprConseilCloture,
                               bool)
CALVANE_LIEN_CLASSE_MODIFIER(ModifierB2ICloture, bool)
CALVANE_LIEN_CLASSE_DU_TABLEAU(ModifierB2IClotureDuTableau, ModifierB2ICloture, bool)
CALVANE_LIEN_CLASSE_DU_TABLEAU(ModifierBulletinDuTableau, ModifierBulletin, uint32_t)
CALVANE_LIEN_CLASSE_MODIFIER(ModifierDateClotureVS, TDateTime)
CALVANE_LIEN_CLASSE_DU_TABLEAU(ModifierDateClotureVSDuTableau, ModifierDateClotureVS, TDateTime)
CALVANE_LIEN_CLASSE_MODIFIER(ModifierDateBulletin, TDateTime)
CALVANE_LIEN_CLASSE_BOUCLE_SIMPLE(ModifierTableauDatePublicationBulletin, ModifierDateBulletin,
                                  TDateTime)
CALVANE_LIEN_CLASSE_MODIFIER(ModifierPublierBulletin, bool)
CALVANE_LIEN_CLASSE_BOUCLE_SIMPLE(ModifierTableauPublierBulletin, ModifierPublierBulletin, bool)
CALVANE_LIEN_CLASSE_MODIFIER(ModifierDateReleve, TDateTime)
CALVANE_LIEN_CLASSE_BOUCLE_SIMPLE(ModifierTableauDatePublicationReleve, ModifierDateReleve,
                                  TDateTime)
CALVANE_LIEN_CLASSE_MODIFIER(ModifierPublierReleve, bool)
CALVANE_LIEN_CLASSE_BOUCLE_SIMPLE(ModifierTableauPublierReleve, ModifierPublierReleve, bool)

// A closed grade or appraisal entry keeps its template; the call still succeeds.
void TServiceRelationPeriodeNotationClasse::ModifierBulletin(
    uint32_t ANumeroRelationPeriodeNotationClasse, uint32_t ANumeroBulletin) {
  const TFormesPeriodeClasse formes(*this, Descripteur());
  // A blank record that carries nothing but the new number, used for the reference check alone;
  // the stored link is read separately.
  TypeRelationPeriodeNotationClasse valeur{};
  valeur.NumeroBulletin = ANumeroBulletin;
  // Runs before the link is read, so the template number is checked even when the link turns out
  // to be closed.
  formes.VerifierReferences(Descripteur().Operation("ModifierBulletin"), valeur);
  auto& liens = formes.Table();
  TypeRelationPeriodeNotationClasse lien;
  // Modifier takes a whole record, so the current row is read first to carry its other fields
  // over.
  liens.LireArticle(ANumeroRelationPeriodeNotationClasse, lien);
  // Only the grade and appraisal flags count: a link closed by AppConseilCloturee or B2ICloture
  // alone still accepts a new template. Returning without an exception also lets a list change
  // continue past a closed link.
  if (lien.NoteCloturee || lien.AppCloturee) return;
  lien.NumeroBulletin = ANumeroBulletin;
  liens.Modifier(ANumeroRelationPeriodeNotationClasse, lien);
}

TRef<IResultat>
TServiceRelationPeriodeNotationClasse::ModifierDateClotureVSDuTableauParLaDateConseil(
    const TTableau& ATableauRelations, TOption AOption) {
  // The cast to a reference throws std::bad_cast before any element is handled if the base is not
  // a TBaseXiMrv. A null result from Requetes is accepted, and then no date is found and no link
  // changes.
  auto* requetes = dynamic_cast<TBaseXiMrv&>(Base()).Requetes<TRequetesConseils>();
  return TFormesPeriodeClasse(*this, Descripteur())
      .Tableau("ModifierDateClotureVSDuTableauParLaDateConseil", ATableauRelations, AOption,
               [this, requetes](uint32_t ANumero) {
                 // The date is looked up for each link by its own period and class, so one list
                 // may mix classes and give each link a different closing.
                 TypeRelationPeriodeNotationClasse lien;
                 TableDeBase<TXiRelationPeriodeNotationClasse>(Base()).LireArticle(ANumero, lien);
                 const TDateTime conseil = requetes
                                               ? requetes->DateConseilDeClasse(
                                                     lien.NumeroPeriodeNotation, lien.NumeroClasse)
                                               : 0;
                 // A council date of 0 leaves the closing as it was instead of clearing it. With
                 // links 4 and 7 and a council date for 7 only, 4 is skipped and 7 is written
                 // through ModifierDateClotureVS.
                 if (conseil > 0) ModifierDateClotureVS(ANumero, conseil);
               });
}

void TServiceRelationPeriodeNotationClasse::ModifierDateConseilClasse(
    uint32_t ANumeroClasse, TDateTime ADateConseil, uint32_t ANumeroPeriodeNotation,
    bool ADateClotureVS) {
  // Check, lookup and write share one transaction, so the row written is the one that was
  // examined.
  EnTransaction([&]() -> TRef<IResultat> {
    // The right to change is tested on the class, not on the link, and before the lookup: a class
    // that may not be changed is refused even when it has no link for the period.
    VerifierArticleModifiable(*this, TableDeBase<TXiClasse>(Base()), ANumeroClasse);
    auto& liens = TableDeBase<TXiRelationPeriodeNotationClasse>(Base());
    const uint32_t numero = liens.ChercherParClasseEtPeriode(ANumeroClasse, ANumeroPeriodeNotation);
    // Without a link for this class and period the call ends quietly and creates none; the empty
    // reference only satisfies the lambda's return type.
    if (numero == 0 || !liens.ArticleExiste(numero)) return {};
    TypeRelationPeriodeNotationClasse lien;
    liens.LireArticle(numero, lien);
    // A closing tied to the council's day follows it.
    if (ADateClotureVS && std::floor(lien.DateClotureVS) == lien.DateConseilSaisie)
      lien.DateClotureVS = ADateConseil;
    // Must follow the comparison above, which needs the previous council date. Floor drops the
    // time of day: with the council on 12 March, a closing on 12 March at 18:00 moves to the new
    // date, while one on 14 March stays. Two dates of 0 also match, so a link with neither date
    // takes the new one as its closing.
    lien.DateConseilSaisie = ADateConseil;
    liens.Modifier(numero, lien);
    return {};
  });
}

void TServiceRelationPeriodeNotationClasse::Supprimer(
    uint32_t ANumeroRelationPeriodeNotationClasse) {
  // The entry asks for an existence test, so the number must be that of a stored link.
  TFormesPeriodeClasse(*this, Descripteur())
      .Supprimer("Supprimer", ANumeroRelationPeriodeNotationClasse);
}

}  // namespace calvane
