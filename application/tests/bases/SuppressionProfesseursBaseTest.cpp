// Deleting teachers on a server-made base, through the teachers' service the base lists: grades
// refuse unless forced and a refusal changes nothing; a deletion takes the teacher out of his
// courses (a course he alone holds goes, a course shared with another teacher stays), hands a
// shared service to the other teacher, takes or detaches the rows that name him through their
// services, then his row, constraints, contact row and accounts; what he taught in earlier years
// passes to a history teacher.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "application/tests/bases/SuppressionRessourcesBaseEssai.h"
#include "foundation/basestockee/ResultatBase.h"
#include "foundation/erreurs/Resultat.h"
#include "foundation/xi/XiClientServeur.h"
#include "schooldata/cahierdetexte/TableMrv_Progression.h"
#include "schooldata/classes/TableMrv_RelationClassePP.h"
#include "schooldata/competences/TableMrv_Competence.h"
#include "schooldata/competences/TableMrv_Evaluation.h"
#include "schooldata/competences/TableMrv_NiveauDAcquisition.h"
#include "schooldata/competences/TableMrv_RelationEleveCompetence.h"
#include "schooldata/competences/TableMrv_RelationItemNiveau.h"
#include "schooldata/competences/TableMrv_RelationItemNiveauProfesseur.h"
#include "schooldata/competences/TableMrv_RelationSousItemNiveau.h"
#include "schooldata/competences/TableMrv_RelationSousItemNiveauProfesseur.h"
#include "schooldata/contacts/TableMrv_Authentifiant.h"
#include "schooldata/contacts/TableMrv_Civilite.h"
#include "schooldata/contacts/TableMrv_Coordonnees.h"
#include "schooldata/cours/TableMrv_Cours.h"
#include "schooldata/cours/TableMrv_RelationCoursRessource.h"
#include "schooldata/equipes/TableMrv_HorsEquipePedagogiqueRestreinte.h"
#include "schooldata/etablissements/TableMrv_Etablissement.h"
#include "schooldata/fichiers/TableCP_FichierExterne.h"
#include "schooldata/historiques/TableMrv_Historique.h"
#include "schooldata/matieres/TableMrv_PoleDisciplinaire.h"
#include "schooldata/niveaux/TableMrv_Niveau.h"
#include "schooldata/notation/TableMrv_Devoir.h"
#include "schooldata/notation/TableMrv_Service.h"
#include "schooldata/personnels/TableMrv_Personnel.h"
#include "schooldata/personnels/TableMrv_RelationPersonnelRessource.h"
#include "schooldata/professeurs/ServiceMrv_Professeur.h"
#include "schooldata/professeurs/TableMrv_BasesProfesseurs.h"
#include "schooldata/professeurs/TableMrv_ContraintesProfesseur.h"
#include "schooldata/professeurs/TableMrv_Professeur.h"
#include "schooldata/professeurs/TableMrv_RelationProfMatiere.h"
#include "schooldata/professeurs/TableMrv_RelationProfesseurEtablissementVS.h"
#include "schooldata/professeurs/TableMrv_RelationProgressionProfesseur.h"
#include "schooldata/ressources/TableMrv_ModificationRessource.h"
#include "schooldata/ressources/TableMrv_PrefsOptim.h"
#include "schooldata/tables/ResultatOperationTableau.h"
#include "services/interfaces/courriers/ServiceLettreEnvoyee.h"
#include "services/interfaces/courriers/ServiceSMSEnvoye.h"
#include "services/interfaces/professeurs/ServiceRelationItemNiveauProfesseur.h"
#include "shared/resultats/ExceptionsServices.h"
#include "storage/tables/fichiers/ServiceFichierExterne.h"
#include "storage/tables/notation/ServiceService.h"
#include "storage/tests/ServiceFichierExterneEssai.h"

namespace calvane {
namespace {

// Creates teachers with the rows that hang on them, deletes them through IServiceProfesseur and
// checks what went, what was handed over and what stayed. The helpers write straight to the
// tables, so the service under test does its first work in the deletion itself. A second teacher
// with like rows is often there to show that the selection is by teacher number. For refusals, a
// service of the locale is replaced by one that throws, and the replacement must be in place
// before the deletion runs. FIdent, shared by the helpers, gives fresh Ident values, logins and
// labels.
class SuppressionProfesseursBase : public essai::TSuppressionRessourcesBase {
 protected:
  SuppressionProfesseursBase() {
    FProfesseurs = FLocale->GetProxyParInterface<IServiceProfesseur>();
  }

  // The numbers of the teacher and of the rows made for him. They are kept here because, once he
  // is deleted, his row can no longer be read to find them.
  struct TProfesseur {
    uint32_t Numero = 0, Contraintes = 0, Coordonnees = 0, Compte = 0, CompteENT = 0,
             CompteImportENT = 0;
  };
  // The login is built from FIdent, so two accounts differ: with FIdent raised to 12 it is
  // login12.
  uint32_t Compte() {
    TypeAuthentifiant compte = Table<TXiAuthentifiant>().NouvelArticle();
    compte.Ident = ++FIdent;
    compte.Login.Creer("login" + std::to_string(FIdent));
    return Table<TXiAuthentifiant>().TCustomXi::Creer(&compte);
  }
  // Makes the constraints, contact row and three accounts first, because the teacher's row must
  // hold their numbers when it is written. The default origin gives an ordinary teacher;
  // ProfesseursInitiaux passes two other origins.
  TProfesseur Professeur(const std::string& ANom,
                         TypeOrigineCreationProfesseur AOrigine = OCPr_Utilisateur) {
    TProfesseur cree;
    TypeProfesseur professeur = Table<TXiProfesseur>().NouvelArticle();
    // Taken before Compte raises FIdent again below, so the teacher and his accounts have
    // different Ident values.
    professeur.Ident = ++FIdent;
    professeur.Nom = ANom;
    professeur.OrigineCreation = AOrigine;
    professeur.NumeroContraintes = cree.Contraintes = Ligne<TXiContraintesProfesseur>();
    professeur.NumeroCoordonnees = cree.Coordonnees = Ligne<TXiCoordonnees>();
    professeur.NumeroAuthentifiant = cree.Compte = Compte();
    professeur.NumeroAuthentifiantENT = cree.CompteENT = Compte();
    professeur.NumeroAuthentifiantImportENT = cree.CompteImportENT = Compte();
    cree.Numero = Table<TXiProfesseur>().TCustomXi::Creer(&professeur);
    return cree;
  }
  // A subject service of FClasse held by the teacher. Service and Devoir together make a teacher
  // with grades: the assignment names the service, and the service names him.
  uint32_t Service(uint32_t AProfesseur) {
    TypeService service = Table<TXiService>().NouvelArticle();
    service.Ident = ++FIdent;
    service.GenreService = GS_Matiere;
    service.NumeroMatiere = FMatiere;
    service.NumeroProfesseur = AProfesseur;
    service.NumeroClasse = FClasse;
    return Table<TXiService>().TCustomXi::Creer(&service);
  }
  uint32_t Devoir(uint32_t AService) {
    TypeDevoir devoir = Table<TXiDevoir>().NouvelArticle();
    devoir.Ident = ++FIdent;
    devoir.NumeroService = AService;
    devoir.DateDevoir = FPremiere + 21;
    devoir.Coefficient = 1;
    return Table<TXiDevoir>().TCustomXi::Creer(&devoir);
  }
  uint32_t Marque(uint32_t AProfesseur) {
    TypeModificationRessource modification = Table<TXiModificationRessource>().NouvelArticle();
    modification.GenreRessourceEx = ProfesseurEx;
    modification.NumeroRessource = AProfesseur;
    return Table<TXiModificationRessource>().Creer(modification);
  }
  uint32_t Preference(uint32_t AProfesseur) {
    TypePrefsOptim preference = Table<TXiPrefsOptim>().NouvelArticle();
    preference.Ident = ++FIdent;
    preference.GenreRessource = TypeGenreRessource::Professeur;
    preference.NumeroRessource = AProfesseur;
    return Table<TXiPrefsOptim>().TCustomXi::Creer(&preference);
  }
  uint32_t LienMatiere(uint32_t AProfesseur) {
    TypeRelationProfMatiere lien = Table<TXiRelationProfMatiere>().NouvelArticle();
    lien.Ident = ++FIdent;
    lien.NumeroProf = AProfesseur;
    lien.NumeroMatiere = FMatiere;
    return Table<TXiRelationProfMatiere>().TCustomXi::Creer(&lien);
  }
  // Names the teacher as coordinator but does not belong to him, so his deletion must change this
  // field and leave the row.
  uint32_t Pole(uint32_t ACoordinateur) {
    TypePoleDisciplinaire pole = Table<TXiPoleDisciplinaire>().NouvelArticle();
    pole.Ident = ++FIdent;
    pole.Libelle = "Pôle " + std::to_string(FIdent);
    pole.NumeroCoordinateur = ACoordinateur;
    return Table<TXiPoleDisciplinaire>().TCustomXi::Creer(&pole);
  }
  // Leaves the new pupil and competence in FEleve and FCompetence, where the next call overwrites
  // them. A test that needs the pupil must copy FEleve at once.
  uint32_t Resultat(uint32_t AProfesseur, TDateTime ADate) {
    // One pupil and one competence per result: a pupil holds one result per competence.
    FCompetence = Ligne<TXiCompetence>();
    // The level is made on the first call and shared by the later ones; 0 means it does not exist
    // yet.
    if (FNiveau == 0) FNiveau = Ligne<TXiNiveauDAcquisition>();
    FEleve = NouvelEleve();
    TypeRelationEleveCompetence resultat = Table<TXiRelationEleveCompetence>().NouvelArticle();
    resultat.Ident = ++FIdent;
    resultat.NumeroEleve = FEleve;
    resultat.NumeroCompetence = FCompetence;
    resultat.NumeroNiveauDAcquisition = FNiveau;
    resultat.DateEvaluation = ADate;
    // GIA_Professeur tells that NumeroIndividu is a teacher's number. A deletion must change both
    // fields, or the number would be taken for another person's.
    resultat.GenreIndividu = GIA_Professeur;
    resultat.NumeroIndividu = AProfesseur;
    return Table<TXiRelationEleveCompetence>().TCustomXi::Creer(&resultat);
  }
  // Gives 0 when the teacher has no link to the course, which is how the tests tell that he has
  // left it.
  uint32_t Relation(uint32_t ACours, uint32_t AProfesseur) {
    return Table<TXiRelationCoursRessource>().RelationDeCoursEtRessource(
        ACours, TypeGenreRessource::Professeur, AProfesseur);
  }
  // Two of these on the same progression make it shared, which decides whether it outlives a
  // deleted teacher.
  uint32_t LienProgression(uint32_t AProgression, uint32_t AProfesseur) {
    TypeRelationProgressionProfesseur lien{++FIdent, AProgression, AProfesseur, true};
    return Table<TXiRelationProgressionProfesseur>().TCustomXi::Creer(&lien);
  }
  bool Existe(uint32_t AProfesseur) { return Table<TXiProfesseur>().ArticleExiste(AProfesseur); }
  // The two initial teachers, as a loaded base has them.
  void ProfesseursInitiaux() {
    FVide = Professeur("", OCPr_Vide).Numero;
    FNonDesigne = Professeur("Non désigné", OCPr_Pre_NonDesigne).Numero;
    // The origin marks the rows and these fields give the table their numbers; both are set, so
    // the initial teachers can be recognised either way.
    Table<TXiProfesseur>().ProfesseurVide = FVide;
    Table<TXiProfesseur>().ProfesseurNonDesigne = FNonDesigne;
  }

  // The item links' service of the base replaced by one that refuses every deletion while asked.
  class TLiensItemsRefuses : public TObjetInterfacable,
                             public virtual IServiceRelationItemNiveauProfesseur {
    CALVANE_INTERFACES(TObjetInterfacable, IServiceRelationItemNiveauProfesseur)

   public:
    explicit TLiensItemsRefuses(TXiProfesseur& AProfesseurs) : FProfesseurs(AProfesseurs) {}
    // The creations do nothing: the tests write the links straight to the table.
    void Creer(uint32_t, uint32_t, uint32_t, uint32_t&) override {}
    TRef<IResultat> CreerTableau(uint32_t, uint32_t, const std::vector<uint32_t>&,
                                 TypeOptionOperationTableau) override {
      return {};
    }
    // Both forms of deletion go through Refuse, so the refusal happens whichever one the teacher's
    // deletion uses.
    void Supprimer(uint32_t) override { Refuse(); }
    TRef<IResultat> SupprimerTableau(const std::vector<uint32_t>&,
                                     TypeOptionOperationTableau) override {
      Refuse();
      return {};
    }
    // Once false, the deletions succeed without removing a row, so a test must then take the links
    // out of the table itself.
    bool Refuser = true;

   private:
    void Refuse() {
      // The exception is given the address of the teachers' table, which the class holds by
      // reference; the table must outlive this object.
      if (Refuser) throw EExceptionReferencementArticleSurSuppression(&FProfesseurs, 0);
    }
    TXiProfesseur& FProfesseurs;
  };
  // Call it before the deletion. The returned reference lets a test set Refuser to false later,
  // while the proxy in the locale still leads to the same object.
  TRef<TLiensItemsRefuses> RefuserLiensItems() {
    const TRef<TLiensItemsRefuses> refus =
        calvane::Creer<TLiensItemsRefuses>(Table<TXiProfesseur>());
    // TProxyLiensItems is declared further down; a member function's body may use it because it is
    // compiled with the whole class known.
    const TRef<TProxyLiensItems> proxy = calvane::Creer<TProxyLiensItems>();
    proxy->SetImplementation(refus);
    FLocale->SetProxy(IServiceRelationItemNiveauProfesseur::IID, proxy);
    return refus;
  }
  class TProxyLiensItems : public TProxyServiceInvocable {
   public:
    TProxyLiensItems()
        : TProxyServiceInvocable(IServiceRelationItemNiveauProfesseur::IID, false, -1) {}
    // No method is counted and Executer hands its parameters back unchanged, as the tests need
    // just the implementation given to SetImplementation.
    int32_t NombreMethodes() override { return 0; }
    TOctets Executer(int32_t, const TRef<IContexteSerialisation>&, TOctets AParametres) override {
      return AParametres;
    }
  };

  TRef<IServiceProfesseur> FProfesseurs;
  uint32_t FCompetence = 0, FNiveau = 0, FEleve = 0, FVide = 0, FNonDesigne = 0;
};

TEST_F(SuppressionProfesseursBase, ATeacherGoesWithHisOwnCoursesRowsAndAccounts) {
  const TProfesseur martin = Professeur("MARTIN");
  const uint32_t durand = Professeur("DURAND").Numero;
  // Three cases side by side: a course he holds alone, one he shares with durand and one he is not
  // in.
  const uint32_t seul = Cours({{TypeGenreRessource::Professeur, martin.Numero}});
  const uint32_t partage = Cours(
      {{TypeGenreRessource::Professeur, martin.Numero}, {TypeGenreRessource::Professeur, durand}});
  const uint32_t autre = Cours({{TypeGenreRessource::Professeur, durand}});
  const uint32_t marque = Marque(martin.Numero), autreMarque = Marque(durand);
  const uint32_t preference = Preference(martin.Numero), autrePreference = Preference(durand);
  const uint32_t lien = LienMatiere(martin.Numero), autreLien = LienMatiere(durand);
  const uint32_t pole = Pole(martin.Numero), autrePole = Pole(durand);
  TypePersonnel personnel = Table<TXiPersonnel>().NouvelArticle();
  personnel.Ident = ++FIdent;
  personnel.Nom = "SURVEILLANT";
  const uint32_t membre = Table<TXiPersonnel>().TCustomXi::Creer(&personnel);
  // Here the teacher is the resource a staff member is linked to, so the deletion has to look for
  // him by kind and number, not by a teacher field.
  TypeRelationPersonnelRessource suivi{++FIdent, membre, TypeGenreRessource::Professeur,
                                       martin.Numero};
  const uint32_t suiviMartin = Table<TXiRelationPersonnelRessource>().TCustomXi::Creer(&suivi);
  // With weeks locked, the deletion has to lift the lock to change courses and put it back. The
  // snapshot is what a later check compares against.
  VerrouillerSemaines(3, 5);
  const TypeDomaine verrou = SemainesVerrouillees();

  FProfesseurs->Supprimer(martin.Numero, {}, {});

  EXPECT_FALSE(Existe(martin.Numero));
  EXPECT_FALSE(Table<TXiContraintesProfesseur>().ArticleExiste(martin.Contraintes));
  EXPECT_FALSE(Table<TXiCoordonnees>().ArticleExiste(martin.Coordonnees));
  EXPECT_FALSE(Table<TXiAuthentifiant>().ArticleExiste(martin.Compte));
  EXPECT_FALSE(Table<TXiAuthentifiant>().ArticleExiste(martin.CompteENT));
  EXPECT_TRUE(Table<TXiAuthentifiant>().ArticleExiste(martin.CompteImportENT))
      << "the ENT-import account stays for the next import";
  EXPECT_FALSE(Table<TXiCours>().ArticleExiste(seul)) << "a course he alone held goes";
  ASSERT_TRUE(Table<TXiCours>().ArticleExiste(partage)) << "its other teacher keeps it";
  EXPECT_EQ(Relation(partage, martin.Numero), 0u);
  EXPECT_NE(Relation(partage, durand), 0u);
  EXPECT_TRUE(Table<TXiCours>().ArticleExiste(autre));
  EXPECT_FALSE(Table<TXiModificationRessource>().ArticleExiste(marque));
  EXPECT_TRUE(Table<TXiModificationRessource>().ArticleExiste(autreMarque));
  EXPECT_FALSE(Table<TXiPrefsOptim>().ArticleExiste(preference));
  EXPECT_TRUE(Table<TXiPrefsOptim>().ArticleExiste(autrePreference));
  EXPECT_FALSE(Table<TXiRelationProfMatiere>().ArticleExiste(lien));
  EXPECT_TRUE(Table<TXiRelationProfMatiere>().ArticleExiste(autreLien));
  EXPECT_FALSE(Table<TXiRelationPersonnelRessource>().ArticleExiste(suiviMartin));
  ASSERT_TRUE(Table<TXiPoleDisciplinaire>().ArticleExiste(pole)) << "a department stays";
  // Compared with the table's own field, because this test does not create the empty teacher
  // itself.
  EXPECT_EQ(Table<TXiPoleDisciplinaire>().Donnees(pole).NumeroCoordinateur,
            Table<TXiProfesseur>().ProfesseurVide);
  EXPECT_EQ(Table<TXiPoleDisciplinaire>().Donnees(autrePole).NumeroCoordinateur, durand);
  EXPECT_EQ(SemainesVerrouillees(), verrou) << "the locked weeks come back";
  EXPECT_TRUE(Existe(durand));
}

TEST_F(SuppressionProfesseursBase,
       ATeacherWithGradesIsRefusedUnlessForcedAndARefusalChangesNothing) {
  const TProfesseur martin = Professeur("MARTIN");
  const uint32_t service = Service(martin.Numero);
  // Nothing in this row names the teacher, so the deletion has to find the grades through his
  // service.
  const uint32_t devoir = Devoir(service);
  const uint32_t cours = Cours({{TypeGenreRessource::Professeur, martin.Numero}});
  const uint32_t marque = Marque(martin.Numero);
  VerrouillerSemaines(2, 4);
  const TypeDomaine verrou = SemainesVerrouillees();
  // Written as try and catch, not EXPECT_THROW, because the message is checked too. FAIL returns
  // from the test at once if nothing was thrown.
  try {
    FProfesseurs->Supprimer(martin.Numero, {}, {});
    FAIL() << "a teacher with grades went";
  } catch (const EErreurSuppressionProfesseurAvecNotes& e) {
    EXPECT_STREQ(e.what(),
                 "Suppression d'un professeur avec des notes, appréciations ou évaluations");
  }
  // The service, the assignment, the course, the mark and the account are read again: the refusal
  // has to come before such a change or undo it.
  EXPECT_TRUE(Existe(martin.Numero)) << "a refusal changes nothing";
  EXPECT_TRUE(Table<TXiService>().ArticleExiste(service));
  EXPECT_TRUE(Table<TXiDevoir>().ArticleExiste(devoir));
  EXPECT_TRUE(Table<TXiCours>().ArticleExiste(cours));
  EXPECT_TRUE(Table<TXiModificationRessource>().ArticleExiste(marque));
  EXPECT_TRUE(Table<TXiAuthentifiant>().ArticleExiste(martin.Compte));
  EXPECT_EQ(SemainesVerrouillees(), verrou);

  // FDBSR_Notes lets the same deletion pass over the grades. The rows that had blocked it are then
  // deleted with him, and the lock on the weeks is again the same afterwards.
  FProfesseurs->Supprimer(martin.Numero, TypesForcageDonneesBloquantesSR{FDBSR_Notes}, {});
  EXPECT_FALSE(Existe(martin.Numero));
  EXPECT_FALSE(Table<TXiDevoir>().ArticleExiste(devoir));
  EXPECT_FALSE(Table<TXiService>().ArticleExiste(service)) << "his own service went with him";
  EXPECT_FALSE(Table<TXiCours>().ArticleExiste(cours));
  EXPECT_EQ(SemainesVerrouillees(), verrou);
}

// A refusal met inside the transaction, once the locked weeks are lifted and the teacher has left
// his courses: the service of his item links of a level refuses, as the table would.
TEST_F(SuppressionProfesseursBase, ARefusalAfterTheWeeksAreLiftedRestoresThemAndChangesNothing) {
  RefuserLiensItems();
  const TProfesseur martin = Professeur("MARTIN");
  const uint32_t cours = Cours({{TypeGenreRessource::Professeur, martin.Numero}});
  const uint32_t marque = Marque(martin.Numero);
  const uint32_t preference = Preference(martin.Numero);
  TypeRelationItemNiveauProfesseur item{++FIdent, martin.Numero, Ligne<TXiRelationItemNiveau>(),
                                        FClasse};
  // Gives the deletion a link to remove, which is what leads it to the refusing service.
  const uint32_t lien = Table<TXiRelationItemNiveauProfesseur>().TCustomXi::Creer(&item);
  VerrouillerSemaines(2, 4);
  const TypeDomaine verrou = SemainesVerrouillees();

  EXPECT_THROW(FProfesseurs->Supprimer(martin.Numero, {}, {}),
               EExceptionReferencementArticleSurSuppression);

  EXPECT_EQ(SemainesVerrouillees(), verrou) << "the lifted weeks are locked again";
  EXPECT_TRUE(Existe(martin.Numero));
  ASSERT_TRUE(Table<TXiCours>().ArticleExiste(cours)) << "his course comes back";
  // The course row alone is not enough: his link to it must be back too.
  EXPECT_NE(Relation(cours, martin.Numero), 0u);
  EXPECT_TRUE(Table<TXiModificationRessource>().ArticleExiste(marque));
  EXPECT_TRUE(Table<TXiPrefsOptim>().ArticleExiste(preference));
  EXPECT_TRUE(Table<TXiRelationItemNiveauProfesseur>().ArticleExiste(lien));
  EXPECT_TRUE(Table<TXiAuthentifiant>().ArticleExiste(martin.Compte));
}

// Records the files it is asked to delete: a file taken off the disk does not come back with a
// rolled-back transaction.
class TFichiersEssai : public essai::TServiceFichierExterneNeutre {
 public:
  // Notes the number and touches no disk; the second argument is not used.
  void SupprimerFichier(uint32_t ANumero, bool) override { Supprimes.push_back(ANumero); }
  std::vector<uint32_t> Supprimes;
};

class TProxyFichiersEssai : public TProxyServiceInvocable {
 public:
  TProxyFichiersEssai() : TProxyServiceInvocable(IServiceFichierExterne::IID, false, -1) {}
  int32_t NombreMethodes() override { return 0; }
  TOctets Executer(int32_t, const TRef<IContexteSerialisation>&, TOctets AParametres) override {
    return AParametres;
  }
};

// Runs the same deletion twice, first refused and then allowed. Removing a file cannot be rolled
// back, so the order of steps matters: the file must not be removed before the last step that can
// refuse.
TEST_F(SuppressionProfesseursBase, ARefusedDeletionLeavesHisPhotosFileAndADeletionTakesIt) {
  const TRef<TFichiersEssai> fichiers = calvane::Creer<TFichiersEssai>();
  const TRef<TProxyFichiersEssai> proxy = calvane::Creer<TProxyFichiersEssai>();
  proxy->SetImplementation(fichiers);
  FLocale->SetProxy(IServiceFichierExterne::IID, proxy);
  const TProfesseur martin = Professeur("MARTIN");
  const TRef<TLiensItemsRefuses> refus = RefuserLiensItems();
  // Creates the record of the file; no image is needed, since the service above just notes
  // numbers.
  const uint32_t photo = Table<TXiFichierExterne>().Creer(
      TypeFichierExterne{0, 10, "PROFESSEURS\\" + std::to_string(FIdent) + ".jpg", 0, {}});
  TypeProfesseur ligne = Table<TXiProfesseur>().Donnees(martin.Numero);
  ligne.NumeroFichierExternePhoto = photo;
  Table<TXiProfesseur>().TCustomXi::Modifier(martin.Numero, &ligne);
  TypeRelationItemNiveauProfesseur item{++FIdent, martin.Numero, Ligne<TXiRelationItemNiveau>(),
                                        FClasse};
  const uint32_t lien = Table<TXiRelationItemNiveauProfesseur>().TCustomXi::Creer(&item);

  EXPECT_THROW(FProfesseurs->Supprimer(martin.Numero, {}, {}),
               EExceptionReferencementArticleSurSuppression);
  // An empty list shows that the file's removal was not asked for before the refusal; a rollback
  // could restore the row but not the file.
  EXPECT_TRUE(fichiers->Supprimes.empty()) << "a refused deletion keeps the photo's file";
  EXPECT_EQ(Table<TXiProfesseur>().Donnees(martin.Numero).NumeroFichierExternePhoto, photo);

  // Needed because the replacing service, once it agrees, deletes nothing: the link would
  // otherwise still name a teacher who is gone.
  Table<TXiRelationItemNiveauProfesseur>().Supprimer(lien);
  refus->Refuser = false;
  FProfesseurs->Supprimer(martin.Numero, {}, {});
  EXPECT_FALSE(Existe(martin.Numero));
  // Exactly one request, for the right number: neither a second call nor another file.
  EXPECT_EQ(fichiers->Supprimes, (std::vector<uint32_t>{photo}));
}

// His rows outside the restricted teaching teams, his establishments of school life and the
// records of his grade-book bases go with him through their services; another teacher's stay.
TEST_F(SuppressionProfesseursBase, HisTeamEstablishmentAndGradeBookRowsGoWithHim) {
  const TProfesseur martin = Professeur("MARTIN");
  const TProfesseur durand = Professeur("DURAND");
  const uint32_t etablissement = Ligne<TXiEtablissement>();
  std::vector<uint32_t> siens, autres;
  // The loop makes the same three rows for both teachers, in the same order, so that index 0 is
  // the team row, 1 the establishment link and 2 the grade-book record in siens and in autres.
  for (const TProfesseur& professeur : {martin, durand}) {
    auto& liste = professeur.Numero == martin.Numero ? siens : autres;
    TypeHorsEquipePedagogiqueRestreinte hors{++FIdent, professeur.Numero, FClasse, false};
    liste.push_back(Table<TXiHorsEquipePedagogiqueRestreinte>().TCustomXi::Creer(&hors));
    TypeRelationProfesseurEtablissementVS lien{++FIdent, professeur.Numero, etablissement};
    liste.push_back(Table<TXiRelationProfesseurEtablissementVS>().TCustomXi::Creer(&lien));
    TypeBasesProfesseurs base;
    base.Ident = ++FIdent;
    base.NumeroProfesseur = professeur.Numero;
    liste.push_back(Table<TXiBasesProfesseurs>().TCustomXi::Creer(&base));
  }
  FProfesseurs->Supprimer(martin.Numero, {}, {});
  EXPECT_FALSE(Existe(martin.Numero));
  EXPECT_FALSE(Table<TXiHorsEquipePedagogiqueRestreinte>().ArticleExiste(siens[0]));
  EXPECT_FALSE(Table<TXiRelationProfesseurEtablissementVS>().ArticleExiste(siens[1]));
  EXPECT_FALSE(Table<TXiBasesProfesseurs>().ArticleExiste(siens[2]));
  EXPECT_TRUE(Table<TXiHorsEquipePedagogiqueRestreinte>().ArticleExiste(autres[0]));
  EXPECT_TRUE(Table<TXiRelationProfesseurEtablissementVS>().ArticleExiste(autres[1]));
  EXPECT_TRUE(Table<TXiBasesProfesseurs>().ArticleExiste(autres[2]));
  // The establishment is the far end of his link, so it must outlive the link.
  EXPECT_TRUE(Table<TXiEtablissement>().ArticleExiste(etablissement));
}

// A main teacher goes with his main-teacher links, the other teacher's kept.
TEST_F(SuppressionProfesseursBase, AMainTeacherGoesWithHisMainTeacherLinks) {
  const TProfesseur martin = Professeur("MARTIN");
  const TProfesseur durand = Professeur("DURAND");
  // Both links name FClasse, so it is the teacher that tells them apart: a deletion that went by
  // class would take the other one too.
  TypeRelationClassePP lien{++FIdent, FClasse, martin.Numero};
  const uint32_t principal = Table<TXiRelationClassePP>().TCustomXi::Creer(&lien);
  TypeRelationClassePP autreLien{++FIdent, FClasse, durand.Numero};
  const uint32_t autre = Table<TXiRelationClassePP>().TCustomXi::Creer(&autreLien);
  FProfesseurs->Supprimer(martin.Numero, {}, {});
  EXPECT_FALSE(Existe(martin.Numero));
  EXPECT_FALSE(Table<TXiRelationClassePP>().ArticleExiste(principal));
  EXPECT_TRUE(Table<TXiRelationClassePP>().ArticleExiste(autre));
}

TEST_F(SuppressionProfesseursBase, ResultsOfTheYearLoseTheirAuthorAndOlderOnesKeepAHistoryOne) {
  const uint32_t martin = Professeur("MARTIN").Numero;
  const uint32_t durand = Professeur("DURAND").Numero;
  const uint32_t deLAnnee = Resultat(martin, FPremiere + 30);
  // Before FPremiere, hence from an earlier year. Each teacher has one result here, so the two
  // deletions show the two outcomes apart.
  const uint32_t ancien = Resultat(durand, FPremiere - 400);
  // A starting count, because the checks are on the change and not on the total.
  const uint32_t historiques = Table<TXiProfesseurHistorique>().NombreArticles();

  FProfesseurs->Supprimer(martin, {}, {});
  EXPECT_FALSE(Existe(martin));
  const TypeRelationEleveCompetence& resultat =
      Table<TXiRelationEleveCompetence>().Donnees(deLAnnee);
  // The result itself stays. Kind and number change together: an administrative kind with number 0
  // names nobody.
  EXPECT_EQ(resultat.GenreIndividu, GIA_Administratif);
  EXPECT_EQ(resultat.NumeroIndividu, 0u);
  EXPECT_EQ(Table<TXiProfesseurHistorique>().NombreArticles(), historiques)
      << "results of the year alone leave no history teacher";

  // An older result keeps a history teacher of his names.
  FProfesseurs->Supprimer(durand, {}, {});
  EXPECT_FALSE(Existe(durand));
  // One more than before: the first deletion added none and this one adds a single history
  // teacher.
  EXPECT_EQ(Table<TXiProfesseurHistorique>().NombreArticles(), historiques + 1);
  const TypeRelationEleveCompetence& garde = Table<TXiRelationEleveCompetence>().Donnees(ancien);
  EXPECT_EQ(garde.GenreIndividu, GIA_ProfesseurHistorique);
  ASSERT_TRUE(Table<TXiProfesseurHistorique>().ArticleExiste(garde.NumeroIndividu));
  EXPECT_EQ(Table<TXiProfesseurHistorique>().Donnees(garde.NumeroIndividu).Nom, "DURAND");
}

// A teacher who taught before this year: his older results, evaluation histories and history
// rows pass to a history teacher of his names and civility, and come back to a teacher renamed
// to those names, ignoring case and accents; the history teacher then goes.
TEST_F(SuppressionProfesseursBase, ATeacherOfEarlierYearsLivesOnAsAHistoryTeacherAndComesBack) {
  TypeCivilite civilite = Table<TXiCivilite>().NouvelArticle();
  civilite.Ident = ++FIdent;
  civilite.Nom = "Mme";
  const uint32_t madame = Table<TXiCivilite>().TCustomXi::Creer(&civilite);
  const uint32_t lefevre = Professeur("LEFÈVRE").Numero;
  TypeProfesseur ligne = Table<TXiProfesseur>().Donnees(lefevre);
  ligne.Prenom = "Élise";
  // The history teacher must take over the surname, first name and civility, so the three are
  // given real values here.
  ligne.NumeroCivilite = madame;
  Table<TXiProfesseur>().TCustomXi::Modifier(lefevre, &ligne);
  const uint32_t deLAnnee = Resultat(lefevre, FPremiere + 30);
  const uint32_t ancien = Resultat(lefevre, FPremiere - 400);
  // The last call of Resultat made this pupil; the history row below uses him again.
  const uint32_t ancienEleve = FEleve;
  TypeEvaluationHistorique evaluation = Table<TXiEvaluationHistorique>().NouvelArticle();
  evaluation.Ident = ++FIdent;
  evaluation.IdentifiantGUID = TGUID::Depuis("{5A0E3C2B-7D41-4F8E-A1B6-2C9D8E7F6A50}");
  // The same kind and number pair as in a result, so this row has to be handed over in the same
  // way.
  evaluation.GenreIndividu = GIA_Professeur;
  evaluation.NumeroIndividu = lefevre;
  evaluation.Libelle = "Lecture";
  evaluation.NumeroMatiere = FMatiere;
  evaluation.NumeroNiveau = Ligne<TXiNiveau>();
  const uint32_t evaluationHistorique =
      Table<TXiEvaluationHistorique>().TCustomXi::Creer(&evaluation);
  TypeHistorique historique = Table<TXiHistorique>().NouvelArticle();
  historique.Ident = ++FIdent;
  historique.EstPere = true;
  historique.Annee = 2023;
  historique.NumeroEleve = ancienEleve;
  // A history row has its own enumeration for the kind: PH_Professeur here, where the results and
  // the evaluation use GIA_Professeur. The deletion has to write the value that suits each table.
  historique.GenreProfesseurHistorique = PH_Professeur;
  historique.NumeroProfesseur = lefevre;
  const uint32_t rangee = Table<TXiHistorique>().TCustomXi::Creer(&historique);
  const uint32_t historiques = Table<TXiProfesseurHistorique>().NombreArticles();

  FProfesseurs->Supprimer(lefevre, {}, {});

  EXPECT_FALSE(Existe(lefevre));
  // One history teacher for three old rows, not one for each.
  ASSERT_EQ(Table<TXiProfesseurHistorique>().NombreArticles(), historiques + 1);
  // His number is taken from the old result; the evaluation and the history row must then carry
  // the same one.
  const uint32_t ombre = Table<TXiRelationEleveCompetence>().Donnees(ancien).NumeroIndividu;
  ASSERT_TRUE(Table<TXiProfesseurHistorique>().ArticleExiste(ombre));
  const TypeProfesseurHistorique& porteur = Table<TXiProfesseurHistorique>().Donnees(ombre);
  EXPECT_EQ(porteur.Nom, "LEFÈVRE");
  EXPECT_EQ(porteur.Prenom, "Élise");
  EXPECT_EQ(porteur.NumeroCivilite, madame);
  EXPECT_EQ(Table<TXiRelationEleveCompetence>().Donnees(ancien).GenreIndividu,
            GIA_ProfesseurHistorique);
  // The result of this year does not follow the others: it loses its author even though a history
  // teacher now exists.
  EXPECT_EQ(Table<TXiRelationEleveCompetence>().Donnees(deLAnnee).GenreIndividu, GIA_Administratif);
  EXPECT_EQ(Table<TXiRelationEleveCompetence>().Donnees(deLAnnee).NumeroIndividu, 0u);
  EXPECT_EQ(Table<TXiEvaluationHistorique>().Donnees(evaluationHistorique).GenreIndividu,
            GIA_ProfesseurHistorique);
  EXPECT_EQ(Table<TXiEvaluationHistorique>().Donnees(evaluationHistorique).NumeroIndividu, ombre);
  EXPECT_EQ(Table<TXiHistorique>().Donnees(rangee).GenreProfesseurHistorique,
            PH_ProfesseurHistorique);
  EXPECT_EQ(Table<TXiHistorique>().Donnees(rangee).NumeroProfesseur, ombre);

  const uint32_t revenue = Professeur("DUPONT").Numero;
  ligne = Table<TXiProfesseur>().Donnees(revenue);
  // Set before the rename, because the rename is what looks for a history teacher: at that moment
  // the first name must match already. ELISE is to match Élise, and Lefevre to match LEFÈVRE.
  ligne.Prenom = "ELISE";
  Table<TXiProfesseur>().TCustomXi::Modifier(revenue, &ligne);
  // Goes through the service, since the return of the old rows is part of its rename.
  FProfesseurs->ModifierNom(revenue, "Lefevre");
  EXPECT_FALSE(Table<TXiProfesseurHistorique>().ArticleExiste(ombre));
  EXPECT_EQ(Table<TXiRelationEleveCompetence>().Donnees(ancien).GenreIndividu, GIA_Professeur);
  EXPECT_EQ(Table<TXiRelationEleveCompetence>().Donnees(ancien).NumeroIndividu, revenue);
  EXPECT_EQ(Table<TXiEvaluationHistorique>().Donnees(evaluationHistorique).NumeroIndividu, revenue);
  EXPECT_EQ(Table<TXiHistorique>().Donnees(rangee).GenreProfesseurHistorique, PH_Professeur);
  EXPECT_EQ(Table<TXiHistorique>().Donnees(rangee).NumeroProfesseur, revenue);
}

// The items and sub-items of levels he assesses go with him; another teacher's stay.
TEST_F(SuppressionProfesseursBase, HisItemAndSubItemLevelLinksGoWithHim) {
  const TProfesseur martin = Professeur("MARTIN");
  const TProfesseur durand = Professeur("DURAND");
  // Both teachers are linked to the same item and sub-item, so it is the teacher that tells the
  // links apart.
  const uint32_t item = Ligne<TXiRelationItemNiveau>();
  const uint32_t sousItem = Ligne<TXiRelationSousItemNiveau>();
  std::vector<uint32_t> siens, autres;
  for (const TProfesseur& professeur : {martin, durand}) {
    TypeRelationItemNiveauProfesseur lienItem{++FIdent, professeur.Numero, item, FClasse};
    TypeRelationSousItemNiveauProfesseur lienSousItem{++FIdent, professeur.Numero, sousItem,
                                                      FClasse};
    // Index 0 is the item link and 1 the sub-item link, in both lists.
    auto& liste = professeur.Numero == martin.Numero ? siens : autres;
    liste.push_back(Table<TXiRelationItemNiveauProfesseur>().TCustomXi::Creer(&lienItem));
    liste.push_back(Table<TXiRelationSousItemNiveauProfesseur>().TCustomXi::Creer(&lienSousItem));
  }
  FProfesseurs->Supprimer(martin.Numero, {}, {});
  EXPECT_FALSE(Existe(martin.Numero));
  EXPECT_FALSE(Table<TXiRelationItemNiveauProfesseur>().ArticleExiste(siens[0]));
  EXPECT_FALSE(Table<TXiRelationSousItemNiveauProfesseur>().ArticleExiste(siens[1]));
  EXPECT_TRUE(Table<TXiRelationItemNiveauProfesseur>().ArticleExiste(autres[0]));
  EXPECT_TRUE(Table<TXiRelationSousItemNiveauProfesseur>().ArticleExiste(autres[1]));
}

TEST_F(SuppressionProfesseursBase, ASharedServicePassesToTheOtherTeacherOfSmallerNumber) {
  const uint32_t martin = Professeur("MARTIN").Numero;
  const uint32_t durand = Professeur("DURAND").Numero;
  const uint32_t bernard = Professeur("BERNARD").Numero;
  // The expected successor is the one with the smaller number, so the test first makes sure that
  // durand's is below bernard's.
  ASSERT_LT(durand, bernard);
  // A co-taught service: each teacher holds a sub-subject service under it.
  const uint32_t service = Service(martin);
  TypeService ligne = Table<TXiService>().Donnees(service);
  ligne.EstEnCoEnseignement = true;
  Table<TXiService>().TCustomXi::Modifier(service, &ligne);
  for (const uint32_t professeur : {martin, durand, bernard}) {
    TypeService sousService = Table<TXiService>().NouvelArticle();
    sousService.Ident = ++FIdent;
    sousService.GenreService = GS_SousMatiere;
    // The parent is named by its Ident, not by the number the table returned, which is why it
    // comes from ligne, read above.
    sousService.IdentServicePere = ligne.Ident;
    sousService.NumeroMatiere = FMatiere;
    sousService.NumeroProfesseur = professeur;
    sousService.NumeroClasse = FClasse;
    sousService.EstIssuDeCoEnseignement = true;
    Table<TXiService>().TCustomXi::Creer(&sousService);
  }
  ASSERT_EQ(Table<TXiService>().ListerProfesseursDuService(service).size(), 3u);

  FProfesseurs->Supprimer(martin, {}, {});

  EXPECT_FALSE(Existe(martin));
  ASSERT_TRUE(Table<TXiService>().ArticleExiste(service)) << "the shared service stays";
  // Martin held the service itself; of the two left, durand has the smaller number.
  EXPECT_EQ(Table<TXiService>().Donnees(service).NumeroProfesseur, durand);
  // Martin's own part is gone from the list as well, and the other two keep theirs.
  EXPECT_EQ(Table<TXiService>().ListerProfesseursDuService(service),
            (std::vector<uint32_t>{durand, bernard}));
}

TEST_F(SuppressionProfesseursBase, TheArrayFormsRefuseTheInitialTeachersAndCountTheOthers) {
  ProfesseursInitiaux();
  // The single form throws, and the type of the result inside the exception tells why. ADD_FAILURE
  // does not return, so the rest of the test still runs.
  try {
    FProfesseurs->Supprimer(FVide, {}, {});
    ADD_FAILURE() << "the empty teacher went";
  } catch (EResultat& e) {
    EXPECT_NE(dynamic_cast<TResultatBaseArticleParDefaut*>(e.GetResultat().get()), nullptr);
  }
  EXPECT_TRUE(Existe(FVide));
  const uint32_t martin = Professeur("MARTIN").Numero;
  const uint32_t durand = Professeur("DURAND").Numero;
  const uint32_t note = Professeur("NOTE").Numero;
  Devoir(Service(note));

  // Five teachers are tried: martin and durand go, while the empty one, the undesignated one and
  // NOTE are refused. With OOT_ContinuerSiErreur the refusals come back in the result and are not
  // thrown.
  const TRef<IResultat> resultat = FProfesseurs->SupprimerTous({}, {}, OOT_ContinuerSiErreur);
  EXPECT_FALSE(Existe(martin));
  EXPECT_FALSE(Existe(durand));
  EXPECT_TRUE(Existe(note)) << "his grades keep him";
  EXPECT_TRUE(Existe(FVide));
  EXPECT_TRUE(Existe(FNonDesigne));
  auto* partiel = dynamic_cast<TResultatOperationTableau*>(resultat.get());
  ASSERT_NE(partiel, nullptr);
  EXPECT_EQ(partiel->NombreSucces(), 2);
  std::vector<uint32_t> refuses = partiel->ArticlesEnErreur();
  // The order of the refusals is not part of the test. Sorted, the expected list relies on the
  // numbers rising in order of creation.
  std::sort(refuses.begin(), refuses.end());
  EXPECT_EQ(refuses, (std::vector<uint32_t>{FVide, FNonDesigne, note}));

  // Stopping at the first refusal keeps the teachers deleted before it.
  const uint32_t premier = Professeur("PREMIER").Numero;
  const uint32_t dernier = Professeur("DERNIER").Numero;
  try {
    // With NOTE in the middle, one teacher is tried before the refusal and one would come after
    // it: the first stays deleted and the last is not deleted. Here the refusal is thrown, with
    // the result inside.
    FProfesseurs->SupprimerTableau(std::vector<uint32_t>{premier, note, dernier}, {}, {},
                                   OOT_AnnulerSiErreur);
    ADD_FAILURE() << "the graded teacher went";
  } catch (EResultat& e) {
    auto* arret = dynamic_cast<TResultatOperationTableau*>(e.GetResultat().get());
    ASSERT_NE(arret, nullptr);
    // Just the refused teacher is reported; DERNIER, who is still there, is not counted as an
    // error.
    EXPECT_EQ(arret->ArticlesEnErreur(), (std::vector<uint32_t>{note}));
  }
  EXPECT_FALSE(Existe(premier));
  EXPECT_TRUE(Existe(note));
  EXPECT_TRUE(Existe(dernier));
}

TEST_F(SuppressionProfesseursBase, HisOwnProgressionGoesAndASharedOneLosesOnlyHisLink) {
  const uint32_t martin = Professeur("MARTIN").Numero;
  const uint32_t durand = Professeur("DURAND").Numero;
  // Two progressions: the first will have him as its one teacher, the second has durand as well.
  const uint32_t sienne = Ligne<TXiProgression>(), partagee = Ligne<TXiProgression>();
  const uint32_t lienSienne = LienProgression(sienne, martin);
  const uint32_t lienPartage = LienProgression(partagee, martin);
  const uint32_t lienDurand = LienProgression(partagee, durand);

  FProfesseurs->Supprimer(martin, {}, {});

  EXPECT_FALSE(Existe(martin));
  // With his link gone it would have no teacher left, so the progression goes too.
  EXPECT_FALSE(Table<TXiProgression>().ArticleExiste(sienne));
  EXPECT_FALSE(Table<TXiRelationProgressionProfesseur>().ArticleExiste(lienSienne));
  ASSERT_TRUE(Table<TXiProgression>().ArticleExiste(partagee)) << "its other teacher keeps it";
  EXPECT_FALSE(Table<TXiRelationProgressionProfesseur>().ArticleExiste(lienPartage));
  EXPECT_TRUE(Table<TXiRelationProgressionProfesseur>().ArticleExiste(lienDurand));
}

// Sent letters and SMS are forgotten only where the base serves them.
TEST_F(SuppressionProfesseursBase, ABaseWithoutLettersOrSMSStillDeletesATeacher) {
  // A null proxy takes the service out of the locale; the deletion must therefore look whether it
  // is there before it uses it.
  FLocale->SetProxy(IServiceLettreEnvoyee::IID, nullptr);
  FLocale->SetProxy(IServiceSMSEnvoye::IID, nullptr);
  const uint32_t martin = Professeur("MARTIN").Numero;
  FProfesseurs->Supprimer(martin, {}, {});
  EXPECT_FALSE(Existe(martin));
}

TEST_F(SuppressionProfesseursBase, AnUnknownTeacherIsRefused) {
  const uint32_t martin = Professeur("MARTIN").Numero;
  // A number not in use: with martin at 7 it asks for 107. The refusal is by exception, and a
  // silent return would fail the test.
  EXPECT_THROW(FProfesseurs->Supprimer(martin + 100, {}, {}), EExceptionArticleInexistant);
  EXPECT_TRUE(Existe(martin));
}

}  // namespace
}  // namespace calvane
