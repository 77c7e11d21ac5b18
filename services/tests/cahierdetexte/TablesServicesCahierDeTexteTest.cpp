// The slots of the homework-book interfaces, which travel on the wire.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/invocation/TableServiceInvocable.h"
#include "schooldata/cahierdetexte/ServiceMrv_CahierDeTexte.h"
#include "schooldata/cahierdetexte/ServiceMrv_CategorieCahierDeTexte.h"
#include "schooldata/cahierdetexte/ServiceMrv_ModeleTravailAFaire.h"
#include "schooldata/cahierdetexte/ServiceMrv_Progression.h"
#include "services/cahierdetexte/ServiceMrv_ContenuDeCours.h"
#include "services/cahierdetexte/ServiceMrv_RelationCahierDeTexteElement.h"
#include "services/cahierdetexte/ServiceMrv_RelationDocumentJointTAF.h"
#include "services/cahierdetexte/ServiceMrv_RelationDossierProgression.h"
#include "services/cahierdetexte/ServiceMrv_RelationDossierProgressionElement.h"
#include "services/cahierdetexte/ServiceMrv_RelationProgressionProfesseur.h"
#include "services/cahierdetexte/ServiceMrv_VisaCahierDeTexte.h"
#include "services/interfaces/cahierdetexte/ServiceRelationTravailAFaireEleve.h"
#include "storage/tables/cahierdetexte/ServiceDocumentJoint.h"
#include "storage/tables/cahierdetexte/ServiceDossierProgression.h"
#include "storage/tables/cahierdetexte/ServiceTravailAFaire.h"

namespace calvane {
namespace {

TEST(TablesServicesCahierDeTexte, EachInterfaceKeepsItsGuidAndSlots) {
  const struct {
    const TTableServiceInvocable& Table;
    const char* Guid;
    std::vector<std::string> Methodes;
  } cas[] = {
      {IServiceCahierDeTexte::Table(),
       "{73E51E15-20FC-4FD7-89D8-B32B92FE0063}",
       {"CreerSurModele",
        "Creer",
        "CreerAvecContenu",
        "CreerAvecTravailAFaire",
        "CopierSurCoursEtDomaine",
        "Fusionner",
        "Modifier",
        "ModifierCours",
        "DetacherCoursTemporairement",
        "RattacherCours",
        "ModifierPublication",
        "ModifierCommentairePrive",
        "ModifierDomaineSurModificationPremierLundi",
        "VerifierTableauSurModificationDerniereDate",
        "Supprimer",
        "SupprimerTableau",
        "DetacherCDTsDuCours",
        "RattacherAuCours",
        "RattacherAuCoursEtSemaine",
        "RattacherAutomatiquementLesCDTs",
        "MAJDetachementSurSuppressionRessource",
        "MAJDetachementSurChangementMatiere",
        "ModifierPlaceEtDureeSurConversion",
        "ReporterSemaineAppelDansDomaineAppelCours"}},
      {IServiceCategorieCahierDeTexte::Table(),
       "{910C0A09-8419-494C-8221-8D9FF0A58563}",
       {"CreerSurModele", "Creer", "Modifier", "ModifierLibelle", "Supprimer", "SupprimerTableau"}},
      {IServiceRelationCahierDeTexteElement::Table(),
       "{EA5FCD2B-85C3-40BA-B987-4C19337FDD6B}",
       {"CreerSurModele", "Creer", "CreerDeProgression", "ModifierOrdre",
        "ModifierRelationDossierProgressionElement", "Supprimer", "SupprimerTableau"}},
      {IServiceContenuDeCours::Table(),
       "{28AB602A-8A0A-4486-8649-8DB08FCDC2E7}",
       {"CreerSurModele", "Creer", "CreerDeCahierDeTexte", "CreerDeDossierProgression",
        "CopierSurCahierDeTexte", "CopierSurDossierProgression", "AffecterAuCoursEtDomaine",
        "ModifierSurModele", "ModifierTitre", "ModifierLibelle", "ModifierCategorie", "Supprimer",
        "SupprimerTableau"}},
      {IServiceTravailAFaire::Table(),
       "{E05C4606-9FAF-4D58-8651-AE5C5A9D6E79}",
       {"Creer", "CreerDeCahierDeTexte", "CreerDeDossierProgression", "CopierSurCahierDeTexte",
        "CopierSurDossierProgression", "ActualiserDatesTAFDeCahierDeTexte",
        "AffecterAuCoursEtDomaine", "Modifier", "ModifierLibelle", "ModifierDate", "ModifierTitre",
        "Supprimer", "SupprimerTableau"}},
      {IServiceVisaCahierDeTexte::Table(),
       "{A6F70CDC-338E-4572-A5ED-CEB714B3681E}",
       {"CreerSurModele", "Creer", "ModifierDateVisa", "ModifierDateVisaTableau",
        "ModifierCommentaire", "ModifierCommentaireTableau", "Supprimer", "SupprimerTableau"}},
      {IServiceProgression::Table(),
       "{98FEDD67-6ACB-42DF-8CB9-CDDF30649B22}",
       {"CreerSurModele", "Creer", "CreerDeProfesseur", "CreerParDefautDeService", "CreerParDefaut",
        "CopierProgressionSrceSurDest", "ModifierTitre", "ModifierReferenceBO",
        "ModifierPublication", "ModifierPublicationTableau", "SupprimerPourLeProfesseur",
        "SupprimerTableauPourLeProfesseur", "SupprimerPourLesProfesseursTableau",
        "SupprimerTableau"}},
      {IServiceDossierProgression::Table(),
       "{DBFF350A-2A4D-4491-B35C-F3C209CEF4A2}",
       {"CreerSurModele", "Creer", "CreerDePere", "CreerParDefaut", "CopierSurProgression",
        "ModifierTitre", "ModifierOrdre", "ConvertirDeSousDossierEnDossier",
        "ConvertirDeDossierEnSousDossier", "Supprimer", "SupprimerTableau", "ListeMatieres",
        "ListeNiveaux", "AjouterProgramme"}},
      {IServiceRelationDossierProgression::Table(),
       "{685FDF11-CF9C-4785-B5A0-E2451D4E765A}",
       {"Creer", "ModifierOrdre", "ChangerNumeroPere", "EchangerOrdre", "Supprimer",
        "SupprimerTableau"}},
      {IServiceRelationDossierProgressionElement::Table(),
       "{C18E72F4-3F9F-455B-90F9-087BDD104E35}",
       {"CreerSurModele", "Creer", "ModifierOrdre", "ModifierPublic",
        "ChangerNumeroDossierProgression", "EchangerOrdre", "AffecterAuCoursEtSemaine", "Supprimer",
        "SupprimerTableau"}},
      {IServiceRelationProgressionProfesseur::Table(),
       "{3711390F-8D5D-45FC-9C43-71B09CA31120}",
       {"Creer", "CreerTableau", "ModifierPropriete", "ModifierProprieteTableau"}},
      {IServiceDocumentJoint::Table(),
       "{0B3ACFAB-2DF0-4805-AE59-B9DCFF021167}",
       {"CreerDocumentDetache", "CreerAvecElement", "AjouterAElement", "Modifier",
        "ModifierLibellePublie", "Supprimer", "SupprimerTableau"}},
      {IServiceDocumentJointServeur::Table(),
       "{4F8719F6-7C34-4F8E-B097-EB615D057844}",
       {"RecupererSurLeClient"}},
      {IServiceRelationDocumentJointTAF::Table(),
       "{89B996CA-F0A0-46D4-9EB1-1D30C9556461}",
       {"Creer", "Modifier", "Supprimer", "SupprimerTableau"}},
      {IServiceModeleTravailAFaire::Table(),
       "{3D1502E3-AD23-46D3-8CBC-2BA0727E7626}",
       {"CreerSurModele", "Creer", "ModifierLibelle", "Supprimer", "SupprimerTableau"}},
      {IServiceRelationTravailAFaireEleve::Table(),
       "{51C7C3CB-2CEE-43A2-B261-E9C772B4FC12}",
       {"Creer", "ModifierDateRealisation", "Supprimer", "SupprimerTableau"}},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.Guid);
    EXPECT_EQ(c.Table.Guid, TGUID::Depuis(c.Guid));
    // Slots 0 to 2 are those of every interface.
    ASSERT_EQ(c.Table.Methodes.size(), 3u + c.Methodes.size());
    for (size_t i = 0; i < c.Methodes.size(); ++i)
      EXPECT_EQ(c.Table.Methodes[3 + i].Nom, c.Methodes[i]) << i;
  }
}

// A document's content and the programmes' subjects go to a client under the special
// authorisation 12, and no other operation of those interfaces does.
TEST(TablesServicesCahierDeTexte, TwoReadsCarryTheSpecialAuthorisation) {
  const struct {
    const TTableServiceInvocable& Table;
    const char* Methode;
  } cas[] = {{IServiceDocumentJointServeur::Table(), "RecupererSurLeClient"},
             {IServiceDossierProgression::Table(), "ListeMatieres"}};
  for (const auto& [table, methode] : cas)
    for (const auto& description : table.Methodes)
      EXPECT_EQ(description.AutorisationsSpeciales, description.Nom == methode ? 12u : 0u)
          << description.Nom;
}

}  // namespace
}  // namespace calvane
