/*
 * Describes the teaching-services interface to the invocation layer, so that a number in a call is
 * tied to the table it points into. DeclarerProxies first registers the interface, then completes
 * its description in passes: whole rows, created numbers, a list of named parameters, resources
 * whose table depends on a kind, and last the parameters found by scanning the interface itself.
 * Operations and parameters are matched by their text, so a renamed one must be renamed here too.
 */
#include "services/enseignement/ImplServiceMrv_Service.h"

#include "foundation/invocation/ProxyGeneriqueServiceInvocable.h"
#include "foundation/invocation/TableServiceInvocable.h"
#include "schooldata/base/BaseXiMrv.h"
#include "schooldata/classes/TableMrv_Classe.h"
#include "schooldata/cours/TableMrv_Cours.h"
#include "schooldata/groupes/TableMrv_Groupe.h"
#include "schooldata/matieres/TableMrv_Matiere.h"
#include "schooldata/matieres/TableMrv_SousMatiere.h"
#include "schooldata/matieres/TableMrv_SurMatiere.h"
#include "schooldata/notation/TableMrv_PeriodeNotation.h"
#include "schooldata/professeurs/TableMrv_Professeur.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "services/cours/NumeroArticleParametre.h"
#include "services/structure/TableStockeeService.h"
#include "storage/tables/matieres/ServiceSousMatiere.h"

namespace calvane {

namespace {

// Operations whose AParametre is a row number of the table.
struct TDeclarationService {
  // The parameter's name as the interface spells it, with .Elements added when the numbers are the
  // elements of an array.
  const char* Parametre;
  // May be null: most of the entries below take it from TableDeBaseSiPresente, which allows for a
  // base without that table. It is not owned here.
  const TXiClientServeur_* Table;
  std::vector<const char*> Methodes;
};

}  // namespace

void TServiceService::DeclarerProxies() {
  const TRef<TProxyGeneriqueServiceInvocable> proxy = RecenserInterface<IServiceService>(false, 10);
  IInfoServiceInvocable& description = *proxy->GetInfoServiceInvocable();
  TBaseXi& base = Base();
  // One pointer serves the later passes, as service numbers occur under several parameter names.
  const TXiClientServeur_* services = &Services();
  // AService is a whole row and not a number, hence a different declaration from the ones that
  // follow.
  DeclarerArticleService(description, "Creer", "AService", RuzBase(), services);
  DeclarerArticleService(description, "Modifier", "AService", RuzBase(), services);
  for (const char* methode : {"Creer", "CreerSousService", "CreerServicePartieGroupePourClasse"})
    DeclarerNumeroArticleService(description, methode, "ANumeroCree", RuzBase(), services);
  // Not static, unlike a list of names alone: the entries point to the tables of this base and
  // must be rebuilt for another.
  const std::vector<TDeclarationService> declarations{
      {"ANumeroProfesseur",
       TableDeBaseSiPresente<TXiProfesseur>(base),
       {"CreerSousService", "ModifierProfesseurResponsable", "ModifierProfesseur",
        "ModifierProfesseurTableau", "ModifierLesProfesseurs"}},
      {"ATabNoCoEnseignant.Elements", TableDeBaseSiPresente<TXiProfesseur>(base), {"Creer"}},
      {"ATableauCoEnseignants.Elements",
       TableDeBaseSiPresente<TXiProfesseur>(base),
       {"ModifierLesProfesseurs"}},
      {"ANumeroSousMatiere",
       TableDeBaseSiPresente<TXiSousMatiere>(base),
       {"CreerSousService", "ModifierMatiere", "ModifierMatiereTableau"}},
      {"ANumeroMatiere",
       TableDeBaseSiPresente<TXiMatiere>(base),
       {"ModifierMatiere", "ModifierMatiereTableau"}},
      {"ANumeroSurMatiere",
       TableDeBaseSiPresente<TXiSurMatiere>(base),
       {"ModifierSurMatiere", "ModifierSurMatiereTableau", "Parametrer", "ParametrerTableau"}},
      {"ANumeroGroupe",
       TableDeBaseSiPresente<TXiGroupe>(base),
       {"ModifierGroupe", "ModifierGroupeTableau", "ModifierGroupeDeServiceEnGroupeNumero"}},
      {"ANumeroGroupeDest",
       TableDeBaseSiPresente<TXiGroupe>(base),
       {"FusionnerServiceEnGroupeDansGroupe"}},
      {"ANumeroClasse",
       TableDeBaseSiPresente<TXiClasse>(base),
       {"CreerServicePartieGroupePourClasse",
        "AppliquerParametrageReleveDeLaClasseAuTableauDeClasses"}},
      {"ATableauClasses.Elements",
       TableDeBaseSiPresente<TXiClasse>(base),
       {"AppliquerParametrageReleveDeLaClasseAuTableauDeClasses"}},
      {"ANumerosCours.Elements",
       TableDeBaseSiPresente<TXiCours>(base),
       {"CreerServicesPourLesCours", "InitialiserLesServicesSuiteALImportDesCours"}},
      {"ANumeroPeriodeNotation",
       TableDeBaseSiPresente<TXiPeriodeNotation>(base),
       {"ModifierCoefficientGeneral", "ModifierCoefficientGeneralTableau",
        "AffecterCoefficientGeneral"}},
      {"ANumeroServiceGroupe", services, {"CreerServicePartieGroupePourClasse"}},
      {"ANumeroServiceRattachement", services, {"AffecterRattachement"}},
      {"ANumeroServiceSrce",
       services,
       {"FusionnerServiceEnGroupeDansGroupe", "DupliquerContenuServiceNumeroDansServiceNumero"}},
      {"ANumeroServiceDest", services, {"DupliquerContenuServiceNumeroDansServiceNumero"}},
      {"ANumeroServiceEnGroupe", services, {"ModifierGroupeDeServiceEnGroupeNumero"}},
      {"AServicesCrees.Elements",
       services,
       {"CreerServicesPourLesCours", "InitialiserLesServicesSuiteALImportDesCours"}},
  };
  // One declaration is made for each pair of parameter and method: the ATableauCoEnseignants entry
  // gives one, the first ANumeroProfesseur entry gives five.
  for (const TDeclarationService& declaration : declarations)
    for (const char* methode : declaration.Methodes)
      DeclarerNumeroArticleService(description, methode, declaration.Parametre, RuzBase(),
                                   declaration.Table);
  // The resources that filter the services made from courses are rows of the table of their
  // extended kind.
  if (auto* baseMrv = dynamic_cast<TBaseXiMrv*>(&base)) {
    // One entry is added for each kind from ProfesseurEx to InvalideEx inclusive, in the order of
    // the enumeration. The position in the list therefore follows the kind, and leaving an entry
    // out would shift the ones after it.
    std::vector<const TXiClientServeur_*> tables;
    for (int64_t genre = ProfesseurEx; genre <= InvalideEx; ++genre)
      tables.push_back(baseMrv->TableDeGenreRessourceEx(genre));
    DeclarerNumerosArticlesSelonGenre(description,
                                      {{"CreerServicesPourLesCours", "ATableauRessources.Elements",
                                        "TypeGenreRessourceEx", "AGenreRessourceEx"}},
                                      RuzBase(), "TypeGenreRessourceEx", tables);
  }
  // Every operation of one service or of an array of them.
  const TTableServiceInvocable& table = IServiceService::Table();
  // Scanning the interface spares listing its many operations by hand. The names must match
  // exactly: ANumeroServiceSrce or ANumeroServiceDest is not caught here, which is why the list
  // above names them.
  for (const TMethodeTable& methode : table.Methodes)
    for (const TParametreTable& parametre : methode.Parametres) {
      if (parametre.Nom == "ANumeroService")
        DeclarerNumeroArticleService(description, methode.Nom, "ANumeroService", RuzBase(),
                                     services);
      else if (parametre.Nom == "ATableauServices")
        DeclarerNumeroArticleService(description, methode.Nom, "ATableauServices.Elements",
                                     RuzBase(), services);
    }
}

// Registers two descriptions, the services' own and the sub-subjects', so one call at start-up
// covers both interfaces.
void EnregistrerServiceMrv_Service() {
  EnregistrerServiceService();
  EnregistrerServiceSousMatiere();
}

}  // namespace calvane
