/*
 * Creates, changes and deletes the sites of a school, and keeps the base-wide settings on site
 * changes and pauses. Simple operations are described once in a table of forms, and the methods
 * hand their own name to a TFormesSite object that finds its entry there. The settings bypass the
 * forms and go to the parameter object of the base. Deletion runs a list of steps that first deals
 * with the courses, rooms and journeys tied to the site, using the services in charge of them.
 */
#include "services/sites/ImplServiceMrv_Site.h"

#include "foundation/basestockee/ResultatBase.h"
#include "foundation/erreurs/Resultat.h"
#include "schooldata/cours/TableMrv_Cours.h"
#include "schooldata/parametres/ParametresSite.h"
#include "schooldata/salles/TableMrv_Salle.h"
#include "schooldata/salles/TableMrv_TrajetSite.h"
#include "services/interfaces/salles/ServiceTrajetSite.h"
#include "services/referentiels/ReportVille.h"
#include "services/referentiels/SuppressionReferentiel.h"
#include "services/relations/FormesStandardLien.h"
#include "services/structure/VerbesServiceMrv.h"
#include "shared/resultats/ExceptionsServices.h"
#include "storage/tables/absences/ServiceCours.h"
#include "storage/tables/salles/ServiceSalle.h"

namespace calvane {

namespace {

using TFormesSite = TFormesStandardLien<TXiSite>;
using F = TypeFormeStandard;

// Shared by the two journey steps below. A failure on one line cancels the batch, and
// VerifierResultat examines the outcome so that it is not lost.
void SupprimerTrajets(const TServiceSite& AService, const std::vector<uint32_t>& ALignes) {
  VerifierResultat(
      ServiceDe<IServiceTrajetSite>(AService)->SupprimerTableau(ALignes, OOT_AnnulerSiErreur));
}

// Each step pairs a search for the rows tied to the site with the action to run on them. Courses
// and rooms are kept and moved elsewhere, while journeys are deleted because they make no sense
// without both ends. A new kind of row that names a site needs its own step here.
const TEtapeSuppression<TServiceSite> kEtapesSuppressionSite[] = {
    // The courses go on no site the year round; a refusal of the course facade undoes the
    // whole deletion.
    {[](TBaseXi& ABase, uint32_t ASite) {
       return LignesDeTable<TXiCours>(ABase,
                                      [&](TXiCours& AT) { return AT.NumerosCoursDeSite(ASite); });
     },
     [](const TServiceSite& AService, const std::vector<uint32_t>& ACours) {
       TypeDateEffet annuel;
       annuel.InitAnnuel(true);
       // The call returns the list of what it could not do, so an empty list is success. Anything
       // in it becomes an exception, which stops the deletion. Site 0 stands for no site, and the
       // full week domain covers the whole year.
       if (!ServiceDe<IServiceCours>(AService)
                ->ModifierSite(annuel, ACours, TypeDomaine::Plein(), 0)
                .empty())
         throw EResultat(
             TRef<IResultat>(calvane::Creer<TResultatBaseSuppressionElementImpossible>()));
     }},
    // The rooms go to the main site.
    {[](TBaseXi& ABase, uint32_t ASite) {
       return LignesDeTable<TXiSalle>(ABase, [&](TXiSalle& AT) { return AT.SallesDeSite(ASite); });
     },
     [](const TServiceSite& AService, const std::vector<uint32_t>& ALignes) {
       // The main site is read when the step runs, not when this static table is built.
       VerifierResultat(ServiceDe<IServiceSalle>(AService)->ModifierSiteTableau(
           ALignes, TableDeBase<TXiSite>(AService.Base()).SitePrincipal(), OOT_AnnulerSiErreur));
     }},
    {[](TBaseXi& ABase, uint32_t ASite) {
       // A journey has a starting site and an arrival site, found by different searches. This step
       // takes those that leave the site and the next one those that reach it.
       return LignesDeTable<TXiTrajetSite>(
           ABase, [&](TXiTrajetSite& AT) { return AT.TrajetsDepuisSite(ASite); });
     },
     &SupprimerTrajets},
    {[](TBaseXi& ABase, uint32_t ASite) {
       return LignesDeTable<TXiTrajetSite>(
           ABase, [&](TXiTrajetSite& AT) { return AT.TrajetsVersSite(ASite); });
     },
     &SupprimerTrajets},
};

// Gives a reference to the parameters held by the base, so the setters below act on the shared
// settings and not on a copy.
TParametresSite& Parametres(const TServiceSite& AService) {
  return ParametresDeBase<TParametresSite>(AService.Base());
}

}  // namespace

const TDescripteurServiceLien& TServiceSite::DescripteurStatique() {
  // The method names are keys: the strings passed by the methods below must match them. A form
  // tells how the operation runs, followed by the parameter that holds the site, the test made on
  // the row and the fields written. A Tableau entry also names the single-row method it repeats,
  // as ModifierCouleurTableau does with ModifierCouleur. Propre marks a method with a body of its
  // own.
  static const TDescripteurServiceLien descripteur{
      "TServiceSite",
      &IServiceSite::Table,
      &TableLien<TXiSite>,
      {{"CreerSurModele", F::CreationSurModele, "ASite"},
       {"Creer", F::Creation, "", {}, TypeTestArticle::Aucun, {"Nom", "Couleur"}},
       {"ModifierNom",
        F::ModificationChamp,
        "ANumeroSite",
        {},
        TypeTestArticle::Modifiable,
        {"Nom"}},
       {"ModifierCouleur",
        F::ModificationChamp,
        "ANumeroSite",
        {},
        TypeTestArticle::Modifiable,
        {"Couleur"}},
       {"ModifierCouleurTableau",
        F::Tableau,
        "ATableauSites",
        {},
        TypeTestArticle::Aucun,
        {},
        "ModifierCouleur"},
       {"ModifierGenreActivation", F::Propre},
       {"ModifierActivationPause", F::Propre},
       {"ModifierPositionPause", F::Propre},
       {"ModifierMaxChangements", F::Propre},
       {"ModifierMaxChangementsHebdo", F::Propre},
       {"Supprimer", F::Propre, "ANumeroSite", {}, TypeTestArticle::Supprimable},
       {"SupprimerTableau",
        F::Tableau,
        "ATableauSites",
        {},
        TypeTestArticle::Aucun,
        {},
        "Supprimer",
        TypeVerbeTableau::Suppression}}};
  return descripteur;
}

void TServiceSite::CreerSurModele(TypeSite& ASite, uint32_t& ANumeroCree) {
  ANumeroCree = TFormesSite(*this, Descripteur()).CreerSurModele(ASite);
}

void TServiceSite::Creer(const std::string& ANom, TColor ACouleur, uint32_t& ANumeroCree) {
  // The values follow the order of the fields in the descriptor entry, Nom then Couleur. Changing
  // one order means changing the other.
  ANumeroCree = TFormesSite(*this, Descripteur()).Creer("Creer", ANom, ACouleur);
}

void TServiceSite::ModifierNom(uint32_t ANumeroSite, const std::string& ANom) {
  TFormesSite(*this, Descripteur()).ModifierChamp("ModifierNom", ANumeroSite, ANom);
}

void TServiceSite::ModifierCouleur(uint32_t ANumeroSite, TColor ACouleur) {
  TFormesSite(*this, Descripteur()).ModifierChamp("ModifierCouleur", ANumeroSite, ACouleur);
}

TRef<IResultat> TServiceSite::ModifierCouleurTableau(const std::vector<uint32_t>& ATableauSites,
                                                     TColor ACouleur,
                                                     TypeOptionOperationTableau AOption) {
  // The form drives the loop and applies AOption, while the function given here handles one site
  // through the public single-row method. A batch thus follows the same rules as separate calls.
  return TFormesSite(*this, Descripteur())
      .Tableau("ModifierCouleurTableau", ATableauSites, AOption,
               [&](uint32_t ANumero) { ModifierCouleur(ANumero, ACouleur); });
}

void TServiceSite::ModifierGenreActivation(TypeGenreActivation AGenreActivation) {
  // This setting and the four that follow belong to the whole base, which is why they take no site
  // number. The pause settings are kept by kind of pause and the change limits by kind of
  // resource.
  Parametres(*this).SetGenreActivation(AGenreActivation);
}

void TServiceSite::ModifierActivationPause(TypeGenrePauseSite AGenre, bool AActivation) {
  Parametres(*this).SetActivationPause(AGenre, AActivation);
}

void TServiceSite::ModifierPositionPause(TypeGenrePauseSite AGenre, int32_t APosition) {
  Parametres(*this).SetPositionPause(AGenre, APosition);
}

void TServiceSite::ModifierMaxChangements(TypeGenreRessourceSite AGenre, int32_t AMaxChangement) {
  Parametres(*this).SetMaxChangements(AGenre, AMaxChangement);
}

void TServiceSite::ModifierMaxChangementsHebdo(TypeGenreRessourceSite AGenre,
                                               int32_t AMaxChangement) {
  Parametres(*this).SetMaxChangementsHebdo(AGenre, AMaxChangement);
}

void TServiceSite::Supprimer(uint32_t ANumeroSite) {
  // The steps are passed along with the table, so the rows tied to the site are dealt with as part
  // of its deletion.
  SupprimerReferentiel<TServiceSite>(*this, TFormesSite(*this, Descripteur()).Table(), ANumeroSite,
                                     true, kEtapesSuppressionSite);
}

TRef<IResultat> TServiceSite::SupprimerTableau(const std::vector<uint32_t>& ATableauSites,
                                               TypeOptionOperationTableau AOption) {
  // Sites go one by one through Supprimer, so the steps run again for each: with two sites, the
  // courses, rooms and journeys of the first are handled apart from those of the second.
  return TFormesSite(*this, Descripteur())
      .Tableau("SupprimerTableau", ATableauSites, AOption,
               [this](uint32_t ANumero) { Supprimer(ANumero); });
}

}  // namespace calvane
