// The small referentials: predefined rows refused before any cascade runs, cascades that
// detach what points to a deleted row, a refusal of a dependant that keeps everything, one
// preference row per resource, and the timetable listener told only of labels in use.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/erreurs/Resultat.h"
#include "foundation/invocation/ProxyServiceInvocable.h"
#include "foundation/invocation/TableServiceInvocable.h"
#include "foundation/objet/DictionnaireExtensions.h"
#include "schooldata/cours/TableMrv_RelationCoursEtiquette.h"
#include "schooldata/notation/TableMrv_ItemLivretScolaire.h"
#include "schooldata/notation/TableMrv_LivretScolaire.h"
#include "schooldata/orientation/TableMrv_Orientation.h"
#include "schooldata/orientation/TableMrv_OrientationEleve.h"
#include "schooldata/orientation/TableMrv_RelationOrientationNiveau.h"
#include "services/notation/ImplServiceMrv_EnseignementLivretScolaire.h"
#include "services/notation/ImplServiceMrv_EvaluationLivretScolaire.h"
#include "services/notation/ImplServiceMrv_ItemLivretScolaire.h"
#include "services/structure/ImplServiceMrv_EtiquetteCours.h"
#include "services/structure/ImplServiceMrv_Filiere.h"
#include "services/structure/ImplServiceMrv_LibelleCours.h"
#include "services/structure/ImplServiceMrv_Nature.h"
#include "services/structure/ImplServiceMrv_NatureSupport.h"
#include "services/structure/ImplServiceMrv_Option.h"
#include "services/structure/ImplServiceMrv_PrefsOptim.h"
#include "services/structure/ImplServiceMrv_RelationCoursEtiquette.h"
#include "services/structure/NotificationChgtZAV.h"
#include "services/tests/structure/ClassesEssai.h"
#include "services/tests/structure/EmplacementsEssai.h"
#include "shared/resultats/ExceptionsServices.h"
#include "storage/tests/ServiceCoursEssai.h"

namespace calvane {
namespace {

// A proxy that only hands out its implementation.
class TProxyLocalEssai : public TProxyServiceInvocable {
 public:
  explicit TProxyLocalEssai(const TGUID& AGuid) : TProxyServiceInvocable(AGuid, false, -1) {}
  int32_t NombreMethodes() override { return 1; }
  // A call sent this way gets its own parameters back and reaches no course service, so the
  // fixture depends on the object given to SetImplementation, not on this method.
  TOctets Executer(int32_t, const TRef<IContexteSerialisation>&, TOctets AParametres) override {
    return AParametres;
  }
};

// Clears course titles, refusing the first course when asked to.
class TServiceCoursLibellesEssai : public TObjetInterfacable, public TServiceCoursNonAttendu {
  CALVANE_INTERFACES(TObjetInterfacable, IServiceCours)

 public:
  explicit TServiceCoursLibellesEssai(TXiCours& ACours) : FCours(ACours) {}
  // A refusal is returned as a list, not thrown, and an empty list means that every course was
  // changed. The deletion of a title has to look at this value to learn that its courses still
  // hold the title.
  TypeRefusMultiple ModifierLibelle(const std::vector<uint32_t>& AListeCours,
                                    const TypeDomaine& ADomaine, uint32_t ALibelle) override {
    // A title belongs to the whole course, so a caller that clears it on part of the weeks fails
    // here, inside the service it called.
    EXPECT_EQ(ADomaine, TypeDomaine::Plein());
    // Returning ahead of the loop leaves every row as it was, which lets the refusal test expect
    // the course to keep its title.
    if (Refuser) return {{CODE_REFUS_ANORMAL, {0}}};
    for (const uint32_t cours : AListeCours) {
      // The whole row is read, one field is changed and the row is written back, so the other
      // fields of the course survive the update.
      TypeCours ligne = FCours.Donnees(cours);
      ligne.NumeroLibelle = ALibelle;
      FCours.Modifier(cours, ligne);
    }
    return {};
  }
  // Public so that a test can refuse one deletion and accept the next on the same service object.
  bool Refuser = false;

 private:
  // A reference to the table held by the fixture's FEssai, not a copy: what the service writes is
  // what the tests read back.
  TXiCours& FCours;
};

// Records the kinds of change it is told.
class TEcouteurEtiquettesEssai : public TObjetInterfacable, public virtual INotificationChgtZAV {
  CALVANE_INTERFACES(TObjetInterfacable, INotificationChgtZAV)

 public:
  // Appends without filtering, so the length of Genres is the number of notifications and a
  // repeated one shows up as an extra entry.
  void Notifier(int32_t AGenre) override { Genres.push_back(AGenre); }
  std::vector<int32_t> Genres;
};

class Referentiels : public essai::TClassesEssai {
 protected:
  // Each service is created into FListe over the same image and base, so a cascade started in one
  // service works on the tables that the tests inspect.
  Referentiels() {
    auto& ruz = *FImage.Ruz;
    auto& base = *FEssai.FBase;
    FFilieres = TServiceInvocable::CreerService<TServiceFiliere>(FListe, ruz, base);
    FNatures = TServiceInvocable::CreerService<TServiceNature>(FListe, ruz, base);
    FOptions = TServiceInvocable::CreerService<TServiceOption>(FListe, ruz, base);
    FPreferences = TServiceInvocable::CreerService<TServicePrefsOptim>(FListe, ruz, base);
    FLibelles = TServiceInvocable::CreerService<TServiceLibelleCours>(FListe, ruz, base);
    FEtiquettes = TServiceInvocable::CreerService<TServiceEtiquetteCours>(FListe, ruz, base);
    // No member keeps these four. They are created for their place in FListe, where other services
    // look them up by interface: the booklet test reaches the last three from FFilieres with
    // ServiceDe.
    TServiceInvocable::CreerService<TServiceRelationCoursEtiquette>(FListe, ruz, base);
    TServiceInvocable::CreerService<TServiceEnseignementLivretScolaire>(FListe, ruz, base);
    TServiceInvocable::CreerService<TServiceItemLivretScolaire>(FListe, ruz, base);
    TServiceInvocable::CreerService<TServiceEvaluationLivretScolaire>(FListe, ruz, base);
    // Works on the same course table as the tests, so a title cleared by a cascade can be read
    // back from the row.
    FCours = Creer<TServiceCoursLibellesEssai>(FEssai.Table<TXiCours>());
    const TRef<TProxyLocalEssai> proxy = Creer<TProxyLocalEssai>(IServiceCours::IID);
    proxy->SetImplementation(FCours);
    // Registered under the interface's IID, the key by which a service asks for the course
    // service; without it the deletion of a title would have no course service of the fixture to
    // call.
    FListe.SetProxy(IServiceCours::IID, proxy);
  }

  // Writes the row in the table and not through FFilieres, which leaves the choice of the creation
  // origin to the test, a predefined one included.
  uint32_t Filiere(TypeOrigineCreationFiliere AOrigine) {
    auto& filieres = FEssai.Table<TXiFiliere>();
    TypeFiliere filiere = filieres.NouvelArticle();
    filiere.OrigineCreation = AOrigine;
    // Numbers the label by the rows already present: with three rows in the table the new one is
    // called F3. Labels stay distinct as long as no row is deleted between two calls.
    filiere.LibelleCourt = "F" + std::to_string(filieres.ListeNumeros().Count());
    return filieres.Creer(filiere);
  }
  // Sets the link in the class table directly, so no rule of a class service takes part in the
  // preparation.
  void DonnerFiliere(uint32_t AClasse, uint32_t AFiliere) {
    TypeClasse classe = Table().Donnees(AClasse);
    classe.NumeroFiliere = AFiliere;
    Table().Modifier(AClasse, classe);
  }

  TRef<TServiceFiliere> FFilieres;
  TRef<TServiceNature> FNatures;
  TRef<TServiceOption> FOptions;
  TRef<TServicePrefsOptim> FPreferences;
  TRef<TServiceLibelleCours> FLibelles;
  TRef<TServiceEtiquetteCours> FEtiquettes;
  // Kept under its concrete type, since the tests set Refuser, which IServiceCours does not have.
  TRef<TServiceCoursLibellesEssai> FCours;
};

// The class is attached first so that a cascade would have something to detach; with no class the
// test could not tell a refusal before the cascade from one after it.
TEST_F(Referentiels, APredefinedCourseOfStudyIsRefusedBeforeAnyClassIsTouched) {
  const uint32_t predefinie = Filiere(OCF_Pre_College_6eme);
  DonnerFiliere(FClasse, predefinie);
  EXPECT_THROW(FFilieres->Supprimer(predefinie), EResultat);
  EXPECT_TRUE(FEssai.Table<TXiFiliere>().ArticleExiste(predefinie));
  // The class still points to the row: the check on the origin came before the detaching.
  EXPECT_EQ(Table().Donnees(FClasse).NumeroFiliere, predefinie);

  // The short label is the exception: it can be changed on a predefined row through its own
  // method, while the whole-row Modifier is refused.
  FFilieres->ModifierLibelleCourt(predefinie, "Sixième");
  EXPECT_EQ(FEssai.Table<TXiFiliere>().Donnees(predefinie).LibelleCourt, "Sixième");
  // Read after the short label was changed, so the copy differs from the stored row by its long
  // label alone and the refusal cannot come from an outdated short label.
  TypeFiliere entiere = FEssai.Table<TXiFiliere>().Donnees(predefinie);
  entiere.LibelleLong = "refusé";
  EXPECT_THROW(FFilieres->Modifier(predefinie, entiere), EResultat);
  EXPECT_EQ(FEssai.Table<TXiFiliere>().Donnees(predefinie).LibelleLong, "");
}

// Two kinds of dependant are treated differently: classes survive with their reference set to 0,
// while the teachings of the booklet are deleted with their course of study.
TEST_F(Referentiels, ADeletedCourseOfStudyLeavesItsClassesAndTakesItsBookletTeachings) {
  uint32_t filiere = 0;
  FFilieres->Creer(Lycee, "2nde", "Seconde", filiere);
  EXPECT_EQ(FEssai.Table<TXiFiliere>().Donnees(filiere).Genre, Lycee);
  // A second class shows that the cascade goes through all the classes of the course of study and
  // does not stop at the first.
  const uint32_t autre = FEssai.NouvelleClasse("2B");
  DonnerFiliere(FClasse, filiere);
  DonnerFiliere(autre, filiere);
  auto& enseignements = FEssai.Table<TXiEnseignementLivretScolaire>();
  TypeEnseignementLivretScolaire enseignement = enseignements.NouvelArticle();
  enseignement.NumeroFiliere = filiere;
  // The teaching refers to a subject by number, so the subject row is created first and its number
  // stored in the teaching.
  TypeMetaMatiere meta = FEssai.Table<TXiMetaMatiere>().NouvelArticle();
  meta.Libelle = "FRANÇAIS";
  enseignement.NumeroMetaMatiere = FEssai.Table<TXiMetaMatiere>().Creer(meta);
  const uint32_t numeroEnseignement = enseignements.Creer(enseignement);

  FFilieres->Supprimer(filiere);

  EXPECT_FALSE(FEssai.Table<TXiFiliere>().ArticleExiste(filiere));
  EXPECT_EQ(Table().Donnees(FClasse).NumeroFiliere, 0u);
  EXPECT_EQ(Table().Donnees(autre).NumeroFiliere, 0u);
  EXPECT_FALSE(enseignements.ArticleExiste(numeroEnseignement));
}

// Follows the cascade down three levels, teaching, item and evaluation, with a parallel chain
// under another course of study to show where it must stop.
TEST_F(Referentiels, ADeletedCourseOfStudyTakesItsTeachingsItemsAndTheirEvaluations) {
  uint32_t filiere = 0, autre = 0;
  FFilieres->Creer(Lycee, "1G", "Première", filiere);
  FFilieres->Creer(Lycee, "TG", "Terminale", autre);
  auto& metas = FEssai.Table<TXiMetaMatiere>();
  // Creates a subject and then a teaching for it, and returns the teaching's number. The service
  // is looked up from FFilieres, which also proves that FFilieres can find it when its own cascade
  // needs it.
  const auto enseignement = [&](uint32_t AFiliere, const char* ALibelle) {
    TypeMetaMatiere meta = metas.NouvelArticle();
    meta.Libelle = meta.LibelleLong = ALibelle;
    uint32_t numero = 0;
    ServiceDe<IServiceEnseignementLivretScolaire>(*FFilieres)
        ->Creer(AFiliere, metas.Creer(meta), EnsCommun, 1, numero);
    return numero;
  };
  const uint32_t francais = enseignement(filiere, "FRANÇAIS");
  const uint32_t histoire = enseignement(autre, "HISTOIRE");
  uint32_t item = 0, itemGarde = 0, evaluation = 0, evaluationGardee = 0;
  const TRef<IServiceItemLivretScolaire> items = ServiceDe<IServiceItemLivretScolaire>(*FFilieres);
  items->Creer(francais, 1, "Argumenter", item);
  items->Creer(histoire, 1, "Situer", itemGarde);
  const TRef<IServiceEvaluationLivretScolaire> evaluations =
      ServiceDe<IServiceEvaluationLivretScolaire>(*FFilieres);
  const uint32_t eleve = FEssai.NouvelEleve("Inès");
  // The same pupil is evaluated on both items, so a cascade that chose evaluations by pupil
  // instead of by item would also remove the second one and fail below.
  evaluations->Creer(eleve, item, 3, evaluation);
  evaluations->Creer(eleve, itemGarde, 2, evaluationGardee);

  FFilieres->Supprimer(filiere);

  EXPECT_FALSE(FEssai.Table<TXiFiliere>().ArticleExiste(filiere));
  EXPECT_FALSE(FEssai.Table<TXiEnseignementLivretScolaire>().ArticleExiste(francais));
  EXPECT_FALSE(FEssai.Table<TXiItemLivretScolaire>().ArticleExiste(item));
  EXPECT_FALSE(FEssai.Table<TXiEvaluationLivretScolaire>().ArticleExiste(evaluation));
  // The other course of study keeps its whole booklet.
  EXPECT_TRUE(FEssai.Table<TXiEnseignementLivretScolaire>().ArticleExiste(histoire));
  EXPECT_TRUE(FEssai.Table<TXiItemLivretScolaire>().ArticleExiste(itemGarde));
  EXPECT_TRUE(FEssai.Table<TXiEvaluationLivretScolaire>().ArticleExiste(evaluationGardee));
}

// The pair of resource kind and resource number is what identifies a preference; the test sends it
// twice with other values and expects an update.
TEST_F(Referentiels, OneResourceKeepsOnePreferenceRowHoldingTheLastValues) {
  auto& preferences = FEssai.Table<TXiPrefsOptim>();
  TypePrefsOptim premiere = preferences.NouvelArticle();
  premiere.GenreRessource = Classe;
  premiere.NumeroRessource = FClasse;
  premiere.Preference = paoMatin;
  FPreferences->CreerOuModifier(premiere);
  const uint32_t numero = preferences.PrefsDeRessource(Classe, FClasse);
  // Fatal on purpose: 0 means that no row was found, and the reads that follow need a real number.
  ASSERT_NE(numero, 0u);
  const uint32_t ident = preferences.Donnees(numero).Ident;

  TypePrefsOptim seconde = premiere;
  // A deliberately different Ident: if the stored one is 7, the second row arrives with 107. The
  // stored row must keep 7, so an update takes the caller's values but not the caller's identity.
  seconde.Ident = ident + 100;
  seconde.Preference = paoCondenser;
  seconde.NbTrous = 5;
  FPreferences->CreerOuModifier(seconde);

  // Still one row, under the number found after the first call, now with the preference and the
  // number of gaps of the second.
  EXPECT_EQ(preferences.NombreArticles(), 1);
  EXPECT_EQ(preferences.Donnees(numero).Ident, ident);
  EXPECT_EQ(preferences.Donnees(numero).Preference, paoCondenser);
  EXPECT_EQ(preferences.Donnees(numero).NbTrous, 5);

  // Modifier works by row number and does not fall back on creation as CreerOuModifier does:
  // number 4242 is refused, although the values name a resource that has its row.
  EXPECT_THROW(FPreferences->Modifier(4242, seconde), EExceptionArticleInexistant);
  EXPECT_EQ(preferences.NombreArticles(), 1);

  const TRef<IResultatOperationTableau> resultat = Interroger<IResultatOperationTableau>(
      FPreferences->SupprimerTableau({numero}, OOT_ContinuerSiErreurRetourSucces));
  ASSERT_TRUE(resultat);
  // The count stays at 0 even though the row is gone, so a caller cannot take 0 as a sign that
  // nothing was deleted; the table is what tells.
  EXPECT_EQ(resultat->NombreSucces(), 0) << "deletions of preferences are not counted";
  EXPECT_FALSE(preferences.ArticleExiste(numero));
}

// Runs the same rule on two referentials: the row that used the deleted one stays and its
// reference becomes 0.
TEST_F(Referentiels, DeletedOptionsAndKindsLeaveTheRowsThatUsedThem) {
  uint32_t option = 0;
  FOptions->Creer("Latin", "", "Grec", option);
  auto& voeux = FEssai.Table<TXiOrientationEleve>();
  TypeOrientationEleve voeu = voeux.NouvelArticle();
  voeu.NumeroOption = option;
  voeu.NumeroEleve = FEssai.NouvelEleve("Léa");
  const uint32_t numeroVoeu = voeux.Creer(voeu);
  FOptions->Supprimer(option);
  EXPECT_FALSE(FEssai.Table<TXiOption>().ArticleExiste(option));
  // Fatal because the next line reads this row, which would be meaningless if the cascade had
  // deleted the wish.
  ASSERT_TRUE(voeux.ArticleExiste(numeroVoeu)) << "the wish stays";
  EXPECT_EQ(voeux.Donnees(numeroVoeu).NumeroOption, 0u);
  // The number is no longer known after the first deletion, and a second one is an error, not a
  // silent success.
  EXPECT_THROW(FOptions->Supprimer(option), EExceptionArticleInexistant);

  uint32_t nature = 0;
  FNatures->Creer("Passage anticipé", nature);
  auto& liens = FEssai.Table<TXiRelationOrientationNiveau>();
  TypeRelationOrientationNiveau lien = liens.NouvelArticle();
  lien.NumeroNature = nature;
  uint32_t niveau = 0;
  FNiveaux->Creer("Seconde", niveau);
  lien.NumeroNiveau = niveau;
  // The link needs an orientation as well as a level. Only its kind is deleted below, so both of
  // these references have to name real rows.
  lien.NumeroOrientation = FEssai.Table<TXiOrientation>().Creer(TypeOrientation{0, "2GT", {}});
  const uint32_t numeroLien = liens.Creer(lien);
  FNatures->Supprimer(nature);
  EXPECT_FALSE(FEssai.Table<TXiNature>().ArticleExiste(nature));
  ASSERT_TRUE(liens.ArticleExiste(numeroLien));
  EXPECT_EQ(liens.Donnees(numeroLien).NumeroNature, 0u);
}

// Deletes the same title twice, first with the course service refusing and then accepting, to show
// that the refusal is all that held it back and that the first attempt left nothing half done.
TEST_F(Referentiels, ACourseTitleTheCourseServiceRefusesToClearStaysWithItsCourses) {
  uint32_t libelle = 0;
  FLibelles->Creer("Soutien", libelle);
  const uint32_t cours = FEssai.NouveauCours(1, TypeDomaine::Plein());
  TypeCours ligne = FEssai.Table<TXiCours>().Donnees(cours);
  ligne.NumeroLibelle = libelle;
  FEssai.Table<TXiCours>().Modifier(cours, ligne);

  FCours->Refuser = true;
  // A try block instead of EXPECT_THROW, because the message is checked as well as the type. FAIL
  // leaves the test function, so a deletion that wrongly succeeds does not run on into the later
  // checks.
  try {
    FLibelles->Supprimer(libelle);
    FAIL() << "the refusal must reach the caller";
  } catch (const EResultat& e) {
    // The caller sees the general message of a failed deletion, not the code that the course
    // service returned.
    EXPECT_EQ(std::string(e.what()), "Erreur(s) lors de la suppression d'un article");
  }
  EXPECT_TRUE(FEssai.Table<TXiLibelleCours>().ArticleExiste(libelle));
  // Title and reference are both intact, so the course does not end up pointing to a missing title
  // or losing one that still exists.
  EXPECT_EQ(FEssai.Table<TXiCours>().Donnees(cours).NumeroLibelle, libelle);

  // Once the course service accepts, its ModifierLibelle receives 0 for the course and the title
  // row can go.
  FCours->Refuser = false;
  FLibelles->Supprimer(libelle);
  EXPECT_FALSE(FEssai.Table<TXiLibelleCours>().ArticleExiste(libelle));
  EXPECT_EQ(FEssai.Table<TXiCours>().Donnees(cours).NumeroLibelle, 0u);
}

TEST_F(Referentiels, TheListenerIsToldOncePerChangeOfALabelInUse) {
  const TRef<TEcouteurEtiquettesEssai> ecouteur = Creer<TEcouteurEtiquettesEssai>();
  // The dictionary of extensions is a singleton shared by the whole test program, so the listener
  // added here would stay registered for later tests if it were not removed at the end.
  TSingletonDictionnaireExtensions::Ajouter<INotificationChgtZAV>(
      TRef<INotificationChgtZAV>(ecouteur));
  uint32_t inutilisee = 0;
  uint32_t utilisee = 0;
  FEtiquettes->Creer("Sortie", inutilisee);
  FEtiquettes->Creer("Visite", utilisee);
  // No course carries either label yet, so neither the two creations nor this change of code may
  // reach the listener.
  FEtiquettes->ModifierCode(inutilisee, "S");
  EXPECT_TRUE(ecouteur->Genres.empty());

  auto& liens = FEssai.Table<TXiRelationCoursEtiquette>();
  const uint32_t cours = FEssai.NouveauCours(1, TypeDomaine::Plein());
  // Written straight in the table, this link is what puts the second label in use; from here on
  // its changes concern the timetable.
  const uint32_t lien = liens.Creer(TypeRelationCoursEtiquette{0, cours, utilisee, 3});
  FEtiquettes->ModifierRaison(utilisee, "Visite du musée");
  FEtiquettes->ModifierLibelle(utilisee, Professeur, "Musée");
  FEtiquettes->ModifierCode(utilisee, "V");
  // The row is read back and sent unchanged. It still counts as a change, since the service
  // notifies on the call and does not compare the values first.
  TypeEtiquetteCours entiere = FEssai.Table<TXiEtiquetteCours>().Donnees(utilisee);
  FEtiquettes->ModifierSurModele(utilisee, entiere);
  // Four calls, four entries: reason, label, code and whole row, each told once and each with kind
  // 0. A double notification would give a longer list.
  EXPECT_EQ(ecouteur->Genres, (std::vector<int32_t>{0, 0, 0, 0}));
  // The copy sent to ModifierSurModele was read after the label was set, so writing the whole row
  // back keeps it.
  EXPECT_EQ(FEssai.Table<TXiEtiquetteCours>().Donnees(utilisee).Libelles[Professeur], "Musée");

  // The label is deleted while in use, which is allowed: its links are removed with it, unlike the
  // references to options and kinds, which are set to 0.
  FEtiquettes->Supprimer(utilisee);
  // Removed by IID, the key under which the dictionary holds it, before the last checks.
  TSingletonDictionnaireExtensions::SupprimerExtension(INotificationChgtZAV::IID);
  EXPECT_FALSE(FEssai.Table<TXiEtiquetteCours>().ArticleExiste(utilisee));
  EXPECT_FALSE(liens.ArticleExiste(lien)) << "its course links go with it";
}

// Libelles holds one label per resource kind and is indexed by that kind, so a kind past its end
// has to be refused before the write.
TEST_F(Referentiels, AKindPastTheResourceKindsIsRefusedAndNothingIsWritten) {
  uint32_t etiquette = 0;
  FEtiquettes->Creer("Sortie", etiquette);
  // Taken before the calls, so that the whole set of labels can be compared and a write to any
  // wrong entry is noticed.
  const TypeEtiquetteCours avant = FEssai.Table<TXiEtiquetteCours>().Donnees(etiquette);
  // 5 is a small value just past the kinds and 0xFF the largest a byte can hold; the cast lets
  // both through, so the check has to be made by the service at run time.
  for (const uint8_t genre : {uint8_t{5}, uint8_t{0xFF}})
    EXPECT_THROW(
        FEtiquettes->ModifierLibelle(etiquette, static_cast<TypeGenreRessource>(genre), "x"),
        EArgumentInvalide);
  EXPECT_EQ(FEssai.Table<TXiEtiquetteCours>().Donnees(etiquette).Libelles, avant.Libelles);
}

// Protection applies to deletion alone: the reason can still be changed, and the refused deletion
// leaves the row with the changed reason.
TEST_F(Referentiels, AProtectedLabelMayChangeButNotGo) {
  uint32_t etiquette = 0;
  FEtiquettes->Creer("Conseil", etiquette);
  FEssai.Table<TXiEtiquetteCours>().ProtegerEtiquette(etiquette);
  FEtiquettes->ModifierRaison(etiquette, "Conseil de classe");
  EXPECT_THROW(FEtiquettes->Supprimer(etiquette), EResultat);
  EXPECT_EQ(FEssai.Table<TXiEtiquetteCours>().Donnees(etiquette).Raison, "Conseil de classe");
}

// One expected service per row. Table and Enregistrer are function pointers, so building the array
// calls neither of them.
struct TCasEmplacements {
  const TTableServiceInvocable& (*Table)();
  void (*Enregistrer)();
  const char* Guid;
  // The names differ from one service to the next: the last three services of the list have no
  // SupprimerTableau, and the options and preferences have no CreerSurModele.
  std::vector<std::string> Methodes;
};

TEST(ReferentielsTable, SlotsOfTheSmallReferentialServices) {
  const TCasEmplacements cas[] = {
      {&IServiceFiliere::Table,
       &EnregistrerServiceFiliere,
       "{C75F00F6-BF95-4B49-A337-6B4E1E978314}",
       {"CreerSurModele", "Creer", "Modifier", "ModifierLibelleCourt", "ModifierLibelleLong",
        "Supprimer", "SupprimerTableau"}},
      {&IServiceNature::Table,
       &EnregistrerServiceNature,
       "{5762A400-627A-49CC-BC84-5D4EE2112B87}",
       {"CreerSurModele", "Creer", "Modifier", "Supprimer", "SupprimerTableau"}},
      {&IServiceOption::Table,
       &EnregistrerServiceOption,
       "{594F6BB7-4E53-4A37-A738-6BE65148A60A}",
       {"Creer", "Modifier", "Supprimer", "SupprimerTableau"}},
      {&IServicePrefsOptim::Table,
       &EnregistrerServicePrefsOptim,
       "{93658BE7-7297-4183-A5F2-A4D966B6E703}",
       {"Creer", "Modifier", "CreerOuModifier", "Supprimer", "SupprimerTableau"}},
      {&IServiceLibelleCours::Table,
       &EnregistrerServiceLibelleCours,
       "{03941B19-F3F2-405B-B1E1-35AF189E5C7F}",
       {"CreerSurModele", "Creer", "ModifierLibelle", "Supprimer"}},
      {&IServiceNatureSupport::Table,
       &EnregistrerServiceNatureSupport,
       "{A607533C-82B3-4EB5-A15F-4F9F8F0F952D}",
       {"CreerSurModele", "Creer", "ModifierLibelle", "Supprimer"}},
      {&IServiceEtiquetteCours::Table,
       &EnregistrerServiceEtiquetteCours,
       "{89DC68C1-7B0E-49CB-A813-3A642801BD34}",
       {"CreerSurModele", "Creer", "ModifierSurModele", "ModifierRaison", "ModifierLibelle",
        "ModifierCode", "Supprimer"}},
  };
  for (const TCasEmplacements& c : cas) {
    // Registration comes first, so the table is filled by the time it is read for the comparison.
    c.Enregistrer();
    essai::VerifierEmplacements(c.Table(), c.Guid, c.Methodes);
  }
}

}  // namespace
}  // namespace calvane
