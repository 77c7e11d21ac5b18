// The teaching services' structure on a server-made base: the entry points the repair patches
// call mend parents, part services and teachers through the base's own teaching service.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "application/tests/bases/SuppressionRessourcesBaseEssai.h"
#include "schooldata/classes/TableMrv_RelationClassePP.h"
#include "schooldata/groupes/TableMrv_RelationGroupeComposante.h"
#include "schooldata/matieres/TableMrv_Matiere.h"
#include "schooldata/matieres/TableMrv_SousMatiere.h"
#include "schooldata/notation/TableMrv_Service.h"
#include "schooldata/professeurs/TableMrv_Professeur.h"
#include "storage/tests/BaseMrvEssai.h"
#include "storage/verificateurs/VerificateurMrv_Service.h"

namespace calvane {
namespace {

using essai::Messages;
using testing::HasSubstr;
using testing::Not;

class ServicesVerifiesBase : public essai::TSuppressionRessourcesBase {
 protected:
  TXiService& Services() { return Table<TXiService>(); }
  uint32_t Matiere(const std::string& ALibelle) {
    TypeMatiere ligne = Table<TXiMatiere>().NouvelArticle();
    ligne.Ident = ++FIdent;
    ligne.Code = ALibelle.substr(0, 3);
    ligne.Libelle = ALibelle;
    return Table<TXiMatiere>().TCustomXi::Creer(&ligne);
  }
  uint32_t SousMatiere(uint32_t AMatiere, const std::string& ALibelle) {
    TypeSousMatiere ligne{++FIdent, AMatiere, ALibelle};
    return Table<TXiSousMatiere>().TCustomXi::Creer(&ligne);
  }
  uint32_t Professeur(const std::string& ANom, const std::string& APrenom) {
    TypeProfesseur ligne = Table<TXiProfesseur>().NouvelArticle();
    ligne.Ident = ++FIdent;
    ligne.Nom = ANom;
    ligne.Prenom = APrenom;
    return Table<TXiProfesseur>().TCustomXi::Creer(&ligne);
  }
  // A row as a load finds it; a parent ident of 0 makes the service its own parent.
  uint32_t Service(TypeGenreService AGenre, uint32_t AMatiere, uint32_t AClasse, uint32_t AGroupe,
                   uint32_t AProfesseur, uint32_t AIdentPere = 0) {
    TypeService ligne = Services().NouvelArticle();
    ligne.Ident = ++FIdent;
    ligne.GenreService = AGenre;
    ligne.NumeroMatiere = AMatiere;
    ligne.NumeroClasse = AClasse;
    ligne.NumeroGroupe = AGroupe;
    ligne.NumeroProfesseur = AProfesseur;
    ligne.IdentServicePere = AIdentPere == 0 ? ligne.Ident : AIdentPere;
    const uint32_t numero = Services().TCustomXi::Creer(&ligne);
    EXPECT_NE(numero, 0u);
    return numero;
  }
  const TypeService& Ligne(uint32_t AService) { return Services().Donnees(AService); }
  // The report of one entry point's run, empty when it found nothing.
  std::string Verifier(void (*AEntree)(TBaseXiMrv&, TRef<IErreur>&)) {
    TRef<IErreur> rapport;
    AEntree(static_cast<TBaseXiMrv&>(*FBase), rapport);
    return rapport ? Messages(rapport) : std::string();
  }

  const uint32_t FFrancais = Matiere("FRANCAIS");
  const uint32_t FProfesseur = Professeur("DURAND", "Paul");
};

TEST_F(ServicesVerifiesBase, AWholeClassServiceWithoutParentBecomesItsOwnParent) {
  const uint32_t service = Service(GS_Matiere, FFrancais, FClasse, 0, FProfesseur);
  TypeService ligne = Ligne(service);
  ligne.IdentServicePere = 0;
  Services().TCustomXi::Modifier(service, &ligne);

  const std::string rapport = Verifier(&TVerificateurService::VerifierServicePereDeService);

  EXPECT_EQ(Ligne(service).IdentServicePere, Ligne(service).Ident);
  EXPECT_THAT(rapport,
              HasSubstr(">" + std::to_string(service) +
                        "> Vérification : Erreur d'autoréférencement service père pour un "
                        "service classe / groupe entier(e) FRANCAIS (Matière) > 6A\r\nCorrection "
                        "de l'ident pére du service effectué¤"));
  EXPECT_EQ(Verifier(&TVerificateurService::VerifierServicePereDeService), "");
}

// The subject service the sub-service details is missing: it is made first, by the teaching
// service, and the sub-service is linked to it.
TEST_F(ServicesVerifiesBase, ASubServiceWithoutItsSubjectServiceGetsOneMadeThenLinked) {
  const uint32_t oral = SousMatiere(FFrancais, "Oral");
  const uint32_t sousService = Service(GS_SousMatiere, oral, FClasse, 0, FProfesseur, 999999);

  const std::string rapport = Verifier(&TVerificateurService::VerifierServicePereDeService);

  const uint32_t pere = Services().ChercherService(GS_Matiere, FFrancais, FClasse, 0, FProfesseur);
  ASSERT_NE(pere, 0u) << rapport;
  EXPECT_EQ(Ligne(sousService).IdentServicePere, Ligne(pere).Ident);
  EXPECT_EQ(Ligne(pere).IdentServicePere, Ligne(pere).Ident);
  EXPECT_THAT(rapport, HasSubstr(">" + std::to_string(sousService) +
                                 "> Vérification : Erreur de référencement service père "
                                 "du sous-service en classe / groupe entier(e) Oral "
                                 "(Sous-Matière) > 6A\r\nCorrection de l'ident pére du "
                                 "service effectué¤"));
  EXPECT_EQ(Verifier(&TVerificateurService::VerifierServicePereDeService), "");
}

TEST_F(ServicesVerifiesBase, AnOrphanPartServiceWithoutGradesIsLeftAsItIs) {
  const uint32_t groupe = GroupeDeLaClasse("G1");
  const uint32_t partie = Service(GS_Matiere, FFrancais, FClasse, groupe, FProfesseur, 999999);
  const TypeService avant = Ligne(partie);

  const std::string rapport = Verifier(&TVerificateurService::VerifierServicePereDeService);

  EXPECT_THAT(rapport, HasSubstr(">" + std::to_string(partie) +
                                 "> Vérification : Erreur de référencement service père "
                                 "du service partie FRANCAIS (Matière) > 6A > G1\r\nNon "
                                 "Correction et non suppression de l'ident pére du "
                                 "service¤"));
  ASSERT_TRUE(Services().ArticleExiste(partie));
  EXPECT_EQ(Ligne(partie).IdentServicePere, avant.IdentServicePere);
}

// A group over three classes whose service has a part service in one: the teaching service
// makes the two others.
TEST_F(ServicesVerifiesBase, AGroupServiceGetsAPartServiceInEachOtherClassOfItsGroup) {
  const uint32_t groupe = GroupeDeLaClasse("G3");
  const uint32_t troisieme = NouvelleClasse("6C");
  for (const uint32_t classe : {FAutreClasse, troisieme})
    Table<TXiRelationGroupeComposante>().Creer(
        TypeRelationGroupeComposante{0, groupe, classe, TypeGenreRessource::Classe});
  const uint32_t service = Service(GS_Matiere, FFrancais, 0, groupe, FProfesseur);
  Service(GS_Matiere, FFrancais, FClasse, groupe, FProfesseur, Ligne(service).Ident);

  const std::string rapport =
      Verifier(&TVerificateurService::VerifierServicesPartiesDeServiceEnGroupe);

  EXPECT_THAT(rapport, HasSubstr(">" + std::to_string(service) +
                                 "> Service partie manquant pour le service FRANCAIS (Matière) > "
                                 "G3"));
  for (const auto& [classe, nom] : {std::pair{FAutreClasse, "6B"}, std::pair{troisieme, "6C"}}) {
    SCOPED_TRACE(nom);
    const uint32_t partie =
        Services().ChercherService(GS_Matiere, FFrancais, classe, groupe, FProfesseur);
    ASSERT_NE(partie, 0u) << rapport;
    EXPECT_EQ(Ligne(partie).IdentServicePere, Ligne(service).Ident);
    EXPECT_THAT(rapport, HasSubstr("Création du service partie depuis un service en groupe entier "
                                   "FRANCAIS (Matière) > " +
                                   std::string(nom) + " > G3"));
  }
  EXPECT_EQ(Verifier(&TVerificateurService::VerifierServicesPartiesDeServiceEnGroupe), "");
}

TEST_F(ServicesVerifiesBase, AClassServiceWithoutTeacherTakesTheMainTeacherFirstByName) {
  const uint32_t martin = Professeur("MARTIN", "Anne");
  const uint32_t bernardZoe = Professeur("BERNARD", "Zoé");
  const uint32_t bernardAnne = Professeur("BERNARD", "Anne");
  for (const uint32_t principal : {martin, bernardZoe, bernardAnne})
    Table<TXiRelationClassePP>().Creer(TypeRelationClassePP{++FIdent, FClasse, principal});
  const uint32_t service = Service(GS_Matiere, FFrancais, FClasse, 0, 0);

  const std::string rapport = Verifier(&TVerificateurService::VerifierProfesseurDeService);

  EXPECT_EQ(Ligne(service).NumeroProfesseur, bernardAnne) << rapport;
  EXPECT_THAT(rapport, HasSubstr(">" + std::to_string(service) +
                                 "> Erreur de référencement sur le numéro "
                                 "professeur\r\nModification article effectuée"));
  EXPECT_THAT(rapport, Not(HasSubstr("Suppression")));
}

}  // namespace
}  // namespace calvane
