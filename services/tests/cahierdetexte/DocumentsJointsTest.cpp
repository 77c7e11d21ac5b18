// Attached documents and homework models: a file's name and address, the binder an element
// goes into, documents shared between elements, built-in models left alone.

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "foundation/erreurs/Resultat.h"
#include "foundation/invocation/ProxyGeneriqueServiceInvocable.h"
#include "schooldata/cahierdetexte/TableMrv_DocumentJoint.h"
#include "schooldata/cahierdetexte/TableMrv_DossierProgression.h"
#include "schooldata/cahierdetexte/TableMrv_ModeleTravailAFaire.h"
#include "schooldata/cahierdetexte/TableMrv_Progression.h"
#include "schooldata/cahierdetexte/TableMrv_RelationDocumentJointTAF.h"
#include "schooldata/cours/TableMrv_Cours.h"
#include "services/tests/cahierdetexte/BaseCahierDeTexteEssai.h"
#include "storage/tables/cahierdetexte/RuzTableMrv_ModeleTravailAFaire.h"
#include "transport/services/SerialisateurNumeroArticle.h"
#include "transport/services/SerialisateurNumeroEtGenreArticle.h"

namespace calvane {
namespace {

// Notes the models made through the service, and makes them.
class TModelesNotesEssai : public TObjetInterfacable, public virtual IServiceModeleTravailAFaire {
  CALVANE_CLASSE(TModelesNotesEssai, TObjetInterfacable)
  CALVANE_INTERFACES(TObjetInterfacable, IServiceModeleTravailAFaire)

 public:
  explicit TModelesNotesEssai(TRef<IServiceModeleTravailAFaire> AModeles)
      : FModeles(std::move(AModeles)) {}
  // The label is noted before the call is passed on, so FAppels keeps the order of the calls even
  // if the real service refuses one.
  void CreerSurModele(TypeModeleTravailAFaire& AModele, uint32_t& ANumeroCree) override {
    FAppels.push_back(AModele.Libelle);
    FModeles->CreerSurModele(AModele, ANumeroCree);
  }
  // The remaining methods do nothing and leave their output arguments untouched. A test that needs
  // them to act has to forward them as CreerSurModele does.
  void Creer(uint32_t, const std::string&, TypeGenreTravailAFaire, uint32_t&) override {}
  void ModifierLibelle(uint32_t, const std::string&) override {}
  void Supprimer(uint32_t) override {}
  TRef<IResultat> SupprimerTableau(const std::vector<uint32_t>&,
                                   TypeOptionOperationTableau) override {
    return {};
  }
  std::vector<std::string> FAppels;

 private:
  // The real service is held directly rather than looked up in the base's list: once this class
  // has taken its place there, a lookup would lead back here.
  TRef<IServiceModeleTravailAFaire> FModeles;
};

// Googletest builds a new fixture for each test, so every test starts with a fresh school and
// empty lists of noted files.
class DocumentsJoints : public testing::Test, public essai::TBaseCahierDeTexteEssai {
 protected:
  // The document is detached: it belongs to Dupont but is linked to no element yet. Tests attach
  // it afterwards through FLiensDocuments.
  uint32_t Document(TypeNatureLienExterne ANature, const std::string& AAdresse,
                    const std::string& ALibelle) {
    uint32_t document = 0;
    FDocuments->CreerDocumentDetache(FDupont, AAdresse, ALibelle, {'p', 'd', 'f'}, ANature,
                                     document);
    return document;
  }
  // Gives a reference into the row, which tests read at once rather than keep across a change of
  // the table.
  const TypeLienExterne& Lien(uint32_t ADocument) {
    return Table<TXiDocumentJoint>().Donnees(ADocument).LienExterne;
  }
};

// The file name comes from the label, with each slash or backslash and each dot of a double dot
// turned into an underscore. "../../etc/passwd" gives 2+1+2+1 underscores, then "etc_passwd"; the
// single dot of "Cours.pdf" stays. The address is the one given or, when that is empty, the label
// unchanged.
TEST_F(DocumentsJoints, AFileIsNamedInItsOwnersFolderAndAddressedByItsLabel) {
  // The folder is named after the teacher's Ident field, which is not the row number held in
  // FDupont.
  const uint32_t ident = Table<TXiProfesseur>().Donnees(FDupont).Ident;
  const struct {
    TypeNatureLienExterne Nature;
    const char* Adresse;
    const char* Libelle;
    const char* Nom;
    const char* AdresseAttendue;
  } cas[] = {
      {DJ_Fichier, "", "Cours.pdf", "Cours.pdf", "Cours.pdf"},
      {DJ_Fichier, "C:\\doc\\cours.pdf", "Cours 2.pdf", "Cours 2.pdf", "C:\\doc\\cours.pdf"},
      {DJ_Fichier, "", "../../etc/passwd", "______etc_passwd", "../../etc/passwd"},
      {DJ_Fichier, "", "a\\..\\b", "a____b", "a\\..\\b"},
      {DJ_URL, "https://example.org", "Site", nullptr, "https://example.org"},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.Libelle);
    // Noms accumulates over the cases of the table, so each case compares with the count taken
    // just before it.
    const size_t fichiers = FFichiers->Noms.size();
    const uint32_t document = Document(c.Nature, c.Adresse, c.Libelle);
    EXPECT_EQ(Lien(document).AdressePhysique, c.AdresseAttendue);
    EXPECT_EQ(Lien(document).LibellePublie, c.Libelle) << "the shown label is kept";
    // A null Nom marks the case where no file is expected: a URL adds no name and leaves the
    // external file number at zero.
    if (c.Nom) {
      // An assertion that stops the test, because back() on an empty vector is undefined.
      ASSERT_EQ(FFichiers->Noms.size(), fichiers + 1);
      EXPECT_EQ(FFichiers->Noms.back(), std::to_string(ident) + "\\" + c.Nom);
    } else {
      EXPECT_EQ(FFichiers->Noms.size(), fichiers);
      EXPECT_EQ(Lien(document).NumeroFichierExterne, 0u);
    }
  }
}

TEST_F(DocumentsJoints, AnElementGoesIntoTheBinderOnlyWhenTheBinderIsMadeForIt) {
  const uint32_t cahier = Cahier(FCours, 3);
  const uint32_t existant = Contenu(cahier, "Cours");
  TypeClasseurEdition classeur;
  // Only the number is set, Genre keeping its default; the results below show the binder being
  // taken as a homework-book entry.
  classeur.NumeroClasseur = cahier;
  // The two output numbers start at 9, so that a zero read afterwards proves the service wrote it.
  // contenu is both input and output: it names the element wanted and comes back with the one
  // used.
  uint32_t contenu = existant, travail = 0, cahierCree = 9, dossierCree = 9, document = 0;
  FDocuments->CreerAvecElement(FDupont, "https://a.org", "A", {}, DJ_URL, tGECDT_ContenuDeCours,
                               contenu, travail, classeur, cahierCree, dossierCree, document);
  EXPECT_EQ(contenu, existant) << "only linked to the existing content";
  EXPECT_EQ(cahierCree, cahier);
  EXPECT_EQ(dossierCree, 0u);
  EXPECT_EQ(Titres(cahier), std::vector<std::string>{"Cours"});
  // No content has the number 4242, so the service makes one, returns its number in contenu and
  // adds it to the binder after "Cours".
  contenu = 4242;
  FDocuments->CreerAvecElement(FDupont, "https://b.org", "B", {}, DJ_URL, tGECDT_ContenuDeCours,
                               contenu, travail, classeur, cahierCree, dossierCree, document);
  EXPECT_NE(contenu, 4242u);
  EXPECT_EQ(Titres(cahier), (std::vector<std::string>{"Cours", ""})) << "an empty content made";

  uint32_t nouveau = 0;
  // Back to 9, since the earlier calls have overwritten both. document now holds the second
  // document, "B", the one being attached here.
  cahierCree = dossierCree = 9;
  // nouveau goes in as 0 and comes back as the number of a homework made for the document. The
  // same binder is passed as before, yet both created numbers are 0 and the entry gains no
  // homework; the document link is what ties the new row to something.
  FDocuments->AjouterAElement(document, FDupont, tGECDT_TravailAFaire, contenu, nouveau, classeur,
                              cahierCree, dossierCree);
  EXPECT_NE(nouveau, 0u);
  EXPECT_EQ(cahierCree, 0u);
  EXPECT_EQ(dossierCree, 0u);
  EXPECT_TRUE(Libelles(cahier).empty()) << "the new homework stays outside the binder";
  EXPECT_EQ(Table<TXiRelationDocumentJointTAF>().DocumentsDElement(tGECDT_TravailAFaire, nouveau),
            std::vector<uint32_t>{document});
}

// Two contents share one document. Deleting the first removes its link while the second still
// holds the document; deleting the second leaves no element, so the document goes and its file
// deletion is requested.
TEST_F(DocumentsJoints, ADocumentAttachedElsewhereLosesOnlyTheLink) {
  const uint32_t cahier = Cahier(FCours, 3);
  const uint32_t premier = Contenu(cahier, "Premier");
  const uint32_t second = Contenu(cahier, "Second");
  const uint32_t document = Document(DJ_Fichier, "", "Fiche.pdf");
  // Read now, because the document's row no longer exists when the file number is compared at the
  // end.
  const uint32_t fichier = Lien(document).NumeroFichierExterne;
  uint32_t lien = 0;
  FLiensDocuments->Creer(document, tGECDT_ContenuDeCours, premier, lien);
  FLiensDocuments->Creer(document, tGECDT_ContenuDeCours, second, lien);
  FContenus->Supprimer(premier, true);
  ASSERT_TRUE(Table<TXiDocumentJoint>().ArticleExiste(document));
  EXPECT_TRUE(FFichiers->Supprimes.empty());
  FContenus->Supprimer(second, true);
  EXPECT_FALSE(Table<TXiDocumentJoint>().ArticleExiste(document)) << "its last element went";
  EXPECT_EQ(FFichiers->Supprimes, std::vector<uint32_t>{fichier}) << "with its file";
  // The file must go through SupprimerFichier, not SupprimerArticle; the two lists of the file
  // double tell them apart.
  EXPECT_TRUE(FFichiers->Articles.empty());
}

TEST_F(DocumentsJoints, ACopiedContentSharesItsDocuments) {
  const uint32_t source = Cahier(FCours, 3);
  const uint32_t contenu = Contenu(source, "Cours");
  const uint32_t document = Document(DJ_URL, "https://a.org", "A");
  uint32_t lien = 0;
  FLiensDocuments->Creer(document, tGECDT_ContenuDeCours, contenu, lien);
  uint32_t copie = 0;
  FCahiers->CopierSurCoursEtDomaine(source, FCours, essai::Semaine(4), false, false, false, copie);
  // The copied content has a row number of its own, found through the links of the new entry.
  const std::vector<uint32_t> contenus =
      Table<TXiRelationCahierDeTexteElement>().ElementsDeCahierDeTexte(copie,
                                                                       tGECDT_ContenuDeCours);
  ASSERT_EQ(contenus.size(), 1u);
  EXPECT_EQ(
      Table<TXiRelationDocumentJointTAF>().DocumentsDElement(tGECDT_ContenuDeCours, contenus[0]),
      std::vector<uint32_t>{document});
  // One row in all: the copy added a link to the same document, not a second document.
  EXPECT_EQ(Table<TXiDocumentJoint>().NombreArticles(), 1u);
}

// The two contents differ by their title alone, and both lose their link to the document. The
// untitled one disappears with its link, while the titled one has something of its own and stays.
TEST_F(DocumentsJoints, AnEmptyElementMadeForItsDocumentGoesWithIt) {
  const uint32_t document = Document(DJ_URL, "https://a.org", "A");
  uint32_t vide = 0, titre = 0, lienVide = 0, lienTitre = 0;
  FContenus->Creer(0, "", "", vide);
  FContenus->Creer(0, "Avec titre", "", titre);
  FLiensDocuments->Creer(document, tGECDT_ContenuDeCours, vide, lienVide);
  FLiensDocuments->Creer(document, tGECDT_ContenuDeCours, titre, lienTitre);
  FLiensDocuments->Supprimer(lienVide, true);
  FLiensDocuments->Supprimer(lienTitre, true);
  EXPECT_FALSE(Table<TXiContenuDeCours>().ArticleExiste(vide));
  EXPECT_TRUE(Table<TXiContenuDeCours>().ArticleExiste(titre));
}

TEST_F(DocumentsJoints, BuiltInModelsAndCategoriesRefuseChangeAndDeletion) {
  auto& modeles = Table<TXiModeleTravailAFaire>();
  TypeModeleTravailAFaire predefini = modeles.NouvelArticle();
  // The creation origin, not the label, makes this model a built-in one. CreerSurModele takes it
  // from the row passed in, whereas the model made by Creer further down can be renamed and
  // deleted.
  predefini.OrigineCreation = OCMTAF_Pre_Exercices;
  predefini.Libelle = "Exercices";
  uint32_t numero = 0, personnel = 0;
  FModeles->CreerSurModele(predefini, numero);
  EXPECT_THROW(FModeles->ModifierLibelle(numero, "Autre"), EResultat);
  EXPECT_THROW(FModeles->Supprimer(numero), EResultat);
  // Read again after the refusals, to show that the rejected change left the stored label alone.
  EXPECT_EQ(modeles.Donnees(numero).Libelle, "Exercices");
  FModeles->Creer(FDupont, "Relire", G1_AApprendre, personnel);
  FModeles->ModifierLibelle(personnel, "Relire le cours");
  EXPECT_EQ(modeles.Donnees(personnel).Libelle, "Relire le cours");
  FModeles->Supprimer(personnel);
  EXPECT_FALSE(modeles.ArticleExiste(personnel));
  // 4242 is the number of no teacher: the failure is that of a missing row, a different exception
  // from the refusal of a built-in model.
  EXPECT_THROW(FModeles->Creer(4242, "x", G0_Tous, personnel), EExceptionArticleInexistant);
}

TEST_F(DocumentsJoints, BuiltInModelsAreMadeThroughTheServiceTheBaseLists) {
  const TRef<TModelesNotesEssai> notes =
      Creer<TModelesNotesEssai>(TRef<IServiceModeleTravailAFaire>(FModeles));
  const TRef<TProxyServiceLocal> proxy =
      Creer<TProxyServiceLocal>(IServiceModeleTravailAFaire::IID);
  proxy->SetImplementation(notes);
  // Replaces the entry the fixture registered for this interface, so it must come before
  // CreerArticlesSysteme. The real service stays reachable through FModeles.
  FListe.SetProxy(IServiceModeleTravailAFaire::IID, proxy);
  auto& modeles = Table<TXiModeleTravailAFaire>();
  // The numbers are copied first because the loop removes rows from the table it lists. The
  // deletion is made on the table, since the service refuses to delete built-in models; the five
  // labels below are then made from an empty table.
  const TypeListeCardinal existants = modeles.ListeNumeros();
  for (const uint32_t modele : existants) modeles.Supprimer(modele);
  TGestionnaireArticlesInitiauxModeleTravailAFaire gestionnaire(modeles, FEssai.FBase.get());
  gestionnaire.CreerArticlesSysteme(false);
  EXPECT_EQ(notes->FAppels, (std::vector<std::string>{"Leçon du jour", "Révisions", "Chapitre",
                                                      "Exercices n°", "Rédaction"}));
  // Looked up by origin rather than by label, then checked for zero, the number that means none
  // was found.
  const uint32_t redaction = modeles.ModeleDOrigine(OCMTAF_Pre_Redaction);
  ASSERT_NE(redaction, 0u);
  EXPECT_EQ(modeles.Donnees(redaction).GenreTAF, G2_AFaire);
  EXPECT_THROW(FModeles->Supprimer(redaction), EResultat) << "the made model is built in";
}

// Across a link an element travels as a row of its kind's table, and the binder to make names
// its course and progression as rows: row numbers are local to each copy of a base.
TEST_F(DocumentsJoints, ElementsAndBindersTravelAsRowsOfTheirTables) {
  // Googletest's ASSERT macros need a function returning void, so this lambda uses EXPECT and
  // returns an empty reference on failure; the callers then stop on their own ASSERT.
  auto description = [&](const TGUID& AInterface) {
    auto* proxy = dynamic_cast<TProxyGeneriqueServiceInvocable*>(FListe.GetProxy(AInterface).get());
    EXPECT_NE(proxy, nullptr);
    return proxy ? proxy->GetInfoServiceInvocable() : TRef<IInfoServiceInvocable>();
  };
  // Both link services name their element by a number and a kind, so the same checks hold for the
  // two. The number means nothing without the kind, which selects the table: a content and a
  // homework may have the same row number.
  for (const TGUID& interface :
       {IServiceRelationDocumentJointTAF::IID, IServiceRelationDossierProgressionElement::IID}) {
    const TRef<IInfoServiceInvocable> liens = description(interface);
    ASSERT_TRUE(liens);
    auto* element = dynamic_cast<TSerialisateurNumeroEtGenreArticle*>(
        liens->GetInfoMethodeDeNom("Creer")->GetSerialisateurParametre("ANumeroElementCDT").get());
    ASSERT_NE(element, nullptr);
    EXPECT_EQ(element->CheminGenre(), "AGenreElementCDT");
    // Compares addresses: the serializer must refer to this base's own table object, not merely to
    // one of the same type.
    EXPECT_EQ(element->TableDuGenre(tGECDT_ContenuDeCours), &Table<TXiContenuDeCours>());
    EXPECT_EQ(element->TableDuGenre(tGECDT_TravailAFaire), &Table<TXiTravailAFaire>());
  }
  const TRef<IInfoServiceInvocable> documents = description(IServiceDocumentJoint::IID);
  ASSERT_TRUE(documents);
  // A dotted name reaches a field inside the AClasseur structure. These two fields belong to one
  // fixed table each, so their serializer needs no kind.
  const struct {
    const char* Parametre;
    const TXiClientServeur_* Table;
  } cas[] = {{"AClasseur.CoursCDT", &Table<TXiCours>()},
             {"AClasseur.ProgressionDOS", &Table<TXiProgression>()}};
  for (const char* methode : {"CreerAvecElement", "AjouterAElement"})
    for (const auto& un : cas) {
      SCOPED_TRACE(std::string(methode) + "." + un.Parametre);
      auto* numero = dynamic_cast<TSerialisateurNumeroArticle*>(
          documents->GetInfoMethodeDeNom(methode)->GetSerialisateurParametre(un.Parametre).get());
      ASSERT_NE(numero, nullptr);
      EXPECT_EQ(numero->Table(), un.Table);
    }
  // The binder's own number does depend on a kind, read from AClasseur.Genre. For the progression
  // kind it is a row of the folder table, not of the progression table that ProgressionDOS uses.
  for (const char* methode : {"CreerAvecElement", "AjouterAElement"}) {
    SCOPED_TRACE(methode);
    auto* classeur = dynamic_cast<TSerialisateurNumeroEtGenreArticle*>(
        documents->GetInfoMethodeDeNom(methode)
            ->GetSerialisateurParametre("AClasseur.NumeroClasseur")
            .get());
    ASSERT_NE(classeur, nullptr);
    EXPECT_EQ(classeur->CheminGenre(), "AClasseur.Genre");
    EXPECT_EQ(classeur->TableDuGenre(GCE_CahierDeTexte), &Table<TXiCahierDeTexte>());
    EXPECT_EQ(classeur->TableDuGenre(GCE_Progression), &Table<TXiDossierProgression>());
  }
}

}  // namespace
}  // namespace calvane
