// Letter templates keep their file through the external-file service, come back from the
// delivered models and take their references with them when deleted; sent letters keep their
// record with or without file; e-mail templates belong to the timetabling product once changed.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "foundation/erreurs/Resultat.h"
#include "foundation/objet/QSFactoryGUID.h"
#include "schooldata/contacts/TableMrv_Coordonnees.h"
#include "schooldata/courriers/TableMrv_LettreEnvoyee.h"
#include "schooldata/courriers/TableMrv_MailType.h"
#include "schooldata/fichiers/TableCP_FichierExterne.h"
#include "schooldata/responsables/TableMrv_Responsable.h"
#include "schooldata/stages/TableMrv_SuiviStage.h"
#include "schooldata/viescolaire/TableMrv_Communication.h"
#include "schooldata/viescolaire/TableMrv_NatureSanction.h"
#include "schooldata/viescolaire/TableMrv_ObjetDossier.h"
#include "schooldata/viescolaire/TableMrv_Sanction.h"
#include "services/courriers/ImplServiceMrv_LettreEnvoyee.h"
#include "services/courriers/ImplServiceMrv_LettreType.h"
#include "services/courriers/ImplServiceMrv_MailType.h"
#include "services/fichiers/ImplServiceCP_FichierExterne.h"
#include "services/responsables/ImplServiceMrv_Responsable.h"
#include "services/stages/ImplServiceMrv_Stage.h"
#include "services/stages/ServicesStages.h"
#include "services/tests/viescolaire/EcoleVieScolaireEssai.h"
#include "services/viescolaire/ImplServiceMrv_Communication.h"
#include "services/viescolaire/ImplServiceMrv_NatureSanction.h"
#include "services/viescolaire/ImplServiceMrv_Retard.h"
#include "services/viescolaire/ImplServiceMrv_Sanction.h"
#include "storage/tables/courriers/GestionnaireArticlesInitiauxLettreType.h"
#include "storage/tables/courriers/ServicesLettreTypeLocaux.h"
#include "transport/client/ProxyServiceLocal.h"

namespace calvane {
namespace {

namespace fs = std::filesystem;

// The range is copied byte for byte, so a NUL or a byte above 127 inside the string survives. A
// bare literal argument would still stop at its first NUL while becoming a std::string; binary
// contents must be passed as a std::string built with its length.
std::vector<uint8_t> Octets(const std::string& ATexte) {
  return {ATexte.begin(), ATexte.end()};
}

// The school of the school-life services with the real external-file service (each kind of file
// under its own temporary root), the three mail services and the sanction natures' service.
class ServicesCourriers : public testing::Test {
 protected:
  // FEcole, FLea and FParent are already built when this body runs, as members are initialized in
  // declaration order. The body then declares the kinds of file, puts the external-file service in
  // the list and creates the services that work on the same list and base.
  ServicesCourriers() {
    // The GUID gives each fixture its own folder, so tests running at the same time cannot see or
    // delete each other's files.
    FDossier = fs::temp_directory_path() / ("courriers_" + TQSFactoryGUID::CreateGUIDHexa());
    // Each root is the fixture's folder followed by the kind's number. All of them are therefore
    // siblings, and a name starting with "../" would land directly in FDossier, which is where the
    // refusal tests look for a stray file.
    for (const uint32_t genre : {uint32_t{kGenreFichierModeleLettre}, kGenreFichierLettreEnvoyee,
                                 uint32_t{kGenreFichierModeleOriginal}})
      Fichiers().DeclarerGenre({genre, (FDossier / std::to_string(genre)).string(), ""});
    // The folder of delivered models has to exist even when empty: restoring reports a missing
    // folder and a missing model with different messages, and the tests check both.
    fs::create_directories(Racine(kGenreFichierModeleOriginal));
    const TRef<TProxyServiceLocal> proxy = Creer<TProxyServiceLocal>(IServiceFichierExterne::IID);
    proxy->SetImplementation(
        Creer<TServiceFichierExterne>(FEcole.FListe, FEcole.Base(), Fichiers(), ""));
    // From here the list answers for IServiceFichierExterne with the local proxy around the real
    // implementation, so the services created below store, read and delete actual files.
    FEcole.FListe.SetProxy(IServiceFichierExterne::IID, proxy);
    FLettres = TServiceInvocable::CreerService<TServiceLettreType>(
        FEcole.FListe, *FEcole.FImage.Ruz, FEcole.Base());
    FEnvoyees = TServiceInvocable::CreerService<TServiceLettreEnvoyee>(
        FEcole.FListe, *FEcole.FImage.Ruz, FEcole.Base());
    FMails = TServiceInvocable::CreerService<TServiceMailType>(FEcole.FListe, *FEcole.FImage.Ruz,
                                                               FEcole.Base());
    // The returned reference is dropped because no test calls this service itself. It is there for
    // the deletion of a template, which must clear the template's number in the sanction natures.
    TServiceInvocable::CreerService<TServiceNatureSanction>(FEcole.FListe, *FEcole.FImage.Ruz,
                                                            FEcole.Base());
  }
  ~ServicesCourriers() override {
    std::error_code erreur;
    // The overload taking an error code reports a failure without throwing. An exception leaving a
    // destructor would end the whole test program, and a leftover temporary folder is not worth
    // that.
    fs::remove_all(FDossier, erreur);
  }

  TXiFichierExterne& Fichiers() { return FEcole.FEssai.Table<TXiFichierExterne>(); }
  TXiLettreType& Modeles() { return FEcole.FEssai.Table<TXiLettreType>(); }
  TXiLettreEnvoyee& Envoyees() { return FEcole.FEssai.Table<TXiLettreEnvoyee>(); }
  // The root is asked of the table instead of being rebuilt from FDossier, so the tests look where
  // the registered kind really points.
  fs::path Racine(uint32_t AGenre) {
    return fs::path(Fichiers().GetRepertoireRacine(static_cast<int32_t>(AGenre)));
  }
  // A file that cannot be opened reads as an empty string, with no error. Compare the result with
  // non-empty contents, or use fs::exists, when absence matters. Binary mode keeps the bytes free
  // of line-end translation.
  static std::string Lire(const fs::path& AChemin) {
    std::ifstream flux(AChemin, std::ios::binary);
    return {std::istreambuf_iterator<char>(flux), {}};
  }
  // Replaces whatever the file held, creating its folders if needed. The stream is a temporary,
  // closed at the end of the statement, so the contents can be read as soon as the function
  // returns. It bypasses the services: no row is created or updated.
  static void Ecrire(const fs::path& AChemin, const std::string& AContenu) {
    fs::create_directories(AChemin.parent_path());
    std::ofstream(AChemin, std::ios::binary) << AContenu;
  }
  // Creates a template through the service with fixed settings. Two templates made here share
  // recipient kind and products, so they need different labels as well as different file names;
  // otherwise the second creation throws. The delay of 3 and the visibility option are the values
  // checked by the first test.
  uint32_t Modele(const std::string& ANom, const std::string& ALibelle,
                  const std::string& AContenu = "modele") {
    uint32_t numero = 0;
    FLettres->Creer(ANom, Octets(AContenu), OCLT_Utilisateur, ALibelle, CM_Absence, 0, 3, 46000.0,
                    GI_Responsable, GI_Eleve, true, TypeProduitsMessage{PQS_MORVEX},
                    TypeOptionsVisibiliteMessage{OVM_VS}, numero);
    return numero;
  }
  // Reads through the service, which checks the bytes against the file row, and throws when the
  // file is missing or does not match. It is not a neutral read: a failure on a missing file also
  // lowers the template's FichierPresent, and several tests call it for that effect.
  std::string Contenu(uint32_t AModele) {
    std::vector<uint8_t> octets;
    FLettres->RecupererStreamFichier(AModele, octets);
    return {octets.begin(), octets.end()};
  }
  // Writes the guardian straight into the tables. The coordinates row is created before the
  // guardian's own, which has to carry its number. As this runs from FParent's initializer, it may
  // use FEcole but none of the services, whose references are still empty at that point.
  uint32_t Responsable(const std::string& ANom) {
    TypeResponsable responsable = FEcole.FEssai.Table<TXiResponsable>().NouvelArticle();
    responsable.Nom = ANom;
    responsable.NumeroAuthentifiant = FEcole.FEssai.FCompte;
    responsable.NumeroAuthentifiantENT = FEcole.FEssai.FCompte;
    responsable.NumeroCoordonnees = FEcole.FEssai.Table<TXiCoordonnees>().Creer(
        FEcole.FEssai.Table<TXiCoordonnees>().NouvelArticle());
    return FEcole.FEssai.Table<TXiResponsable>().Creer(responsable);
  }
  // The contents are derived from the name, so "garde.pdf" holds "lettre garde.pdf" and a test can
  // tell whose file it reads. AModele at 0 means that the letter comes from no template. The label
  // "Absence" is passed separately and owes nothing to the template's own label.
  uint32_t Envoyer(const std::string& ANom, TDateTime ADate, uint32_t AModele = 0) {
    uint32_t numero = 0;
    FEnvoyees->Creer(ANom, Octets("lettre " + ANom), GI_Responsable, "M. Dupont", FParent, GI_Eleve,
                     "Léa", "6A", FLea, CM_Absence, ADate, "Absence", AModele, 0,
                     TypeMediaLettreEnvoyee{MLE_Lettre}, PQS_MORVEX, numero);
    return numero;
  }
  // Neither a name nor contents are given: the service builds the name of the file row from
  // ALibelle, which is why the label is subject to the same limits as a file name.
  uint32_t EnvoyerSansFichier(const std::string& ALibelle) {
    uint32_t numero = 0;
    FEnvoyees->CreerSansFichier(GI_Responsable, "M. Dupont", FParent, GI_Eleve, "Léa", "6A", FLea,
                                CM_Conseil, 46000.0, ALibelle, 0,
                                TypeMediaLettreEnvoyee{MLE_Courriel}, PQS_MORVEX, numero);
    return numero;
  }
  // Goes from the letter's row to its file row and returns the path relative to the root of its
  // kind. Both rows must exist.
  std::string Chemin(uint32_t AEnvoyee) {
    return Fichiers().Donnees(Envoyees().Donnees(AEnvoyee).NumeroFichierExterne).CheminRelatif;
  }

  // The declaration order matters. FLea and FParent are rows created in FEcole, which must come
  // before them. On destruction the order is reversed, and the service references are released
  // while the list and base they were created with still exist.
  fs::path FDossier;
  essai::TEcoleVieScolaireEssai FEcole;
  uint32_t FLea = FEcole.Eleve("Léa");
  uint32_t FParent = Responsable("Dupont");
  TRef<TServiceLettreType> FLettres;
  TRef<TServiceLettreEnvoyee> FEnvoyees;
  TRef<TServiceMailType> FMails;
};

TEST_F(ServicesCourriers, ACreatedTemplateGivesBackItsBytesFromAFileOfKindTwo) {
  // The length of 4 is needed: the contents are "a", a NUL, "b" and 0xFF, and without it the
  // literal would end after "a". The same four bytes are then expected both through the service
  // and directly on disk, which shows that nothing treats them as text.
  const uint32_t modele = Modele("RESP_Absence.COU", "Absence", std::string("a\0b\xff", 4));
  const TypeLettreTypeCP& ligne = Modeles().Donnees(modele);
  EXPECT_TRUE(ligne.FichierPresent);
  EXPECT_TRUE(ligne.EstExtrait);
  EXPECT_EQ(ligne.NumeroEntete, 0u);
  EXPECT_EQ(ligne.DelaiLettreTypeSuivante, 3u);
  EXPECT_EQ(ligne._GenreDestinataire, GI_Responsable);
  // The visibility options are stored as a mask with one bit per option, so a single option gives
  // 1 shifted by its rank.
  EXPECT_EQ(ligne._OptionsVisibilite, 1u << OVM_VS);
  const TypeFichierExterne& fichier = Fichiers().Donnees(ligne.NumeroFichierExterne);
  EXPECT_EQ(fichier.Genre, static_cast<uint32_t>(kGenreFichierModeleLettre));
  EXPECT_EQ(fichier.CheminRelatif, "RESP_Absence.COU");
  EXPECT_EQ(Contenu(modele), std::string("a\0b\xff", 4));
  EXPECT_EQ(Lire(Racine(kGenreFichierModeleLettre) / "RESP_Absence.COU"),
            std::string("a\0b\xff", 4));
}

TEST_F(ServicesCourriers, ANameThatIsNoneOrLeavesTheFolderIsRefusedBeforeAnyWrite) {
  // An empty name, an absolute path, a direct climb, and a climb hidden behind a folder:
  // "a/../../Absence.COU" enters "a", comes back to the root, then goes above it. Testing for a
  // leading ".." would let the last one through.
  for (const char* nom : {"", "/tmp/Absence.COU", "../Absence.COU", "a/../../Absence.COU"}) {
    SCOPED_TRACE(nom);
    try {
      Modele(nom, "Absence");
      // FAIL records the failure and returns from the test without throwing, so the catch below
      // cannot mistake it for the expected refusal.
      FAIL() << "accepted";
    } catch (const EResultat& erreur) {
      EXPECT_STREQ(erreur.what(), "Contexte d'appel incorrect");
    }
    uint32_t numero = 0;
    // The same names go through the creation of a sent letter, which has to refuse them as the
    // template's creation does.
    EXPECT_THROW(FEnvoyees->Creer(nom, Octets("x"), GI_Responsable, "", FParent, GI_Eleve, "", "",
                                  FLea, CM_Absence, 46000.0, "", 0, 0, {}, PQS_MORVEX, numero),
                 EResultat);
  }
  EXPECT_EQ(Modeles().NombreArticles(), 0u);
  EXPECT_EQ(Envoyees().NombreArticles(), 0u);
  EXPECT_EQ(Fichiers().NombreArticles(), 0u);
  // Both climbing names would have ended here, one level above the root of their kind.
  EXPECT_FALSE(fs::exists(FDossier / "Absence.COU"));
}

TEST_F(ServicesCourriers, ARestoredTemplateTakesTheDeliveredBytesAndKeepsItsLabel) {
  Ecrire(Racine(kGenreFichierModeleOriginal) / "RESP_Absence.COU", "livre");
  // "modifie" has 7 bytes and the delivered "livre" has 5. The size of 5 expected at the end shows
  // that the file row was updated together with the file; with the old size, the checked read
  // would fail.
  const uint32_t modele = Modele("RESP_Absence.COU", "Absence", "modifie");
  // The label is changed before the restore, so that keeping it can be told apart from resetting
  // it to the one given at creation.
  FLettres->ModifierLibelle(modele, "Absence du jour");
  FLettres->RestaurerLettreOriginale(modele);
  EXPECT_EQ(Contenu(modele), "livre");
  EXPECT_EQ(Modeles().Donnees(modele).Libelle, "Absence du jour");
  const TypeFichierExterne& fichier =
      Fichiers().Donnees(Modeles().Donnees(modele).NumeroFichierExterne);
  EXPECT_EQ(fichier.Taille, 5);
}

TEST_F(ServicesCourriers, ARestoreWithoutModelOrFolderChangesNothing) {
  const uint32_t modele = Modele("RESP_Maison.COU", "Maison", "a nous");
  struct {
    bool AvecDossier;
    const char* Message;
  } cas[] = {
      {true, "Le modèle original de la lettre type est introuvable sur le disque."},
      {false, "Le répertoire contenant les lettres types originales n'existe pas."},
  };
  // The order of the cases counts. The first needs the folder of models present but without this
  // model; the second removes the folder, and nothing puts it back.
  for (const auto& c : cas) {
    SCOPED_TRACE(c.Message);
    if (!c.AvecDossier) fs::remove_all(Racine(kGenreFichierModeleOriginal));
    try {
      FLettres->RestaurerLettreOriginale(modele);
      FAIL() << "restored";
    } catch (const EResultat& erreur) {
      EXPECT_STREQ(erreur.what(), c.Message);
    }
    // Read after each refusal: the service must find the delivered model before touching the
    // template's current file.
    EXPECT_EQ(Contenu(modele), "a nous");
  }
}

// What the repair of templates without their file does: the delivered model comes back.
TEST_F(ServicesCourriers, ARestoredTemplateHasItsFileAgain) {
  Ecrire(Racine(kGenreFichierModeleOriginal) / "RESP_Perdu.COU", "livre");
  const uint32_t modele = Modele("RESP_Perdu.COU", "Perdu");
  fs::remove(Racine(kGenreFichierModeleLettre) / "RESP_Perdu.COU");
  // Removing the file from disk does not change the row. This failed read is what lowers
  // FichierPresent; without it the flag would still be up and the check after the restore would
  // prove nothing.
  EXPECT_ANY_THROW(Contenu(modele));
  ASSERT_FALSE(Modeles().Donnees(modele).FichierPresent);
  FLettres->RestaurerLettreOriginale(modele);
  EXPECT_TRUE(Modeles().Donnees(modele).FichierPresent);
  EXPECT_EQ(Contenu(modele), "livre");
}

// These changes test no modifiable flag: a missing template is only missing.
TEST_F(ServicesCourriers, TheUncheckedChangesOfAMissingTemplateSayItIsMissing) {
  // 9999 is a number that no template has here. Each call is wrapped in a function so that one
  // loop can demand the same error from all of them.
  const std::vector<std::function<void()>> cas = {
      [&] { FLettres->ModifierIdentLettreTypeSuivante(9999, 0); },
      [&] { FLettres->ModifierDelaiLettreTypeSuivante(9999, 1); },
      [&] { FLettres->ModifierProposeeParDefaut(9999, false); },
      [&] { FLettres->ModifierFichierPresent(9999, true); },
  };
  for (size_t indice = 0; indice < cas.size(); ++indice) {
    SCOPED_TRACE(indice);
    try {
      cas[indice]();
      FAIL() << "changed";
    } catch (const Exception& erreur) {
      // The text is read with Message() from an Exception, whereas the refusals made by the
      // services themselves are caught as EResultat.
      EXPECT_EQ(erreur.Message(), "Article inexistant");
    }
  }
}

TEST_F(ServicesCourriers, ALostFileFailsTheReadAndLeavesTheFlagDownUntilNewContent) {
  const uint32_t modele = Modele("RESP_Perdu.COU", "Perdu");
  fs::remove(Racine(kGenreFichierModeleLettre) / "RESP_Perdu.COU");
  EXPECT_ANY_THROW(Contenu(modele));
  EXPECT_FALSE(Modeles().Donnees(modele).FichierPresent);
  // The second read shows that the failure is stable: the lowered flag neither turns the read into
  // an empty success nor comes back up by itself.
  EXPECT_ANY_THROW(Contenu(modele));
  EXPECT_FALSE(Modeles().Donnees(modele).FichierPresent);
  // With false as last argument the file row follows the new contents: the template goes from
  // "modele", 6 bytes, to "neuf", 4 bytes, and the checked read accepts it. Writing the contents
  // also raises FichierPresent again.
  FLettres->ModifierStreamFichier(modele, Octets("neuf"), false);
  EXPECT_TRUE(Modeles().Donnees(modele).FichierPresent);
  EXPECT_EQ(Contenu(modele), "neuf");
}

TEST_F(ServicesCourriers, ARenamedTemplateMovesItsFileAndTakesTheLabel) {
  const uint32_t modele = Modele("RESP_Ancien.COU", "Ancien", "contenu");
  // The file is removed, a read fails to lower the flag, then the same bytes are put back by hand.
  // The flag is thus down while the file is there, and the rename has to raise it. The bytes must
  // be identical, or the final read would fail against the size and checksum in the row.
  fs::remove(Racine(kGenreFichierModeleLettre) / "RESP_Ancien.COU");
  EXPECT_ANY_THROW(Contenu(modele));
  Ecrire(Racine(kGenreFichierModeleLettre) / "RESP_Ancien.COU", "contenu");
  FLettres->ModifierNomFichier(modele, "RESP_Nouveau.COU", "Nouveau");
  const TypeLettreTypeCP& ligne = Modeles().Donnees(modele);
  EXPECT_EQ(ligne.Libelle, "Nouveau");
  EXPECT_TRUE(ligne.FichierPresent);
  EXPECT_EQ(Fichiers().Donnees(ligne.NumeroFichierExterne).CheminRelatif, "RESP_Nouveau.COU");
  EXPECT_FALSE(fs::exists(Racine(kGenreFichierModeleLettre) / "RESP_Ancien.COU"));
  EXPECT_EQ(Contenu(modele), "contenu");
}

// The rename is the external-file service's to refuse, out of the folder or past the longest
// path; the label changed after it goes back too.
TEST_F(ServicesCourriers, ARefusedRenameChangesNothing) {
  const uint32_t modele = Modele("RESP_Garde.COU", "Garde", "contenu");
  // The first name leaves the folder; the second is 264 characters long, 260 letters and the
  // extension. Label, path and contents are checked after each, so a label written before the
  // refusal must have been rolled back.
  for (const std::string& nom :
       {std::string("../RESP_Garde.COU"), std::string(260, 'a') + ".COU"}) {
    SCOPED_TRACE(nom);
    EXPECT_ANY_THROW(FLettres->ModifierNomFichier(modele, nom, "Sortie"));
    const TypeLettreTypeCP& ligne = Modeles().Donnees(modele);
    EXPECT_EQ(ligne.Libelle, "Garde");
    EXPECT_EQ(Fichiers().Donnees(ligne.NumeroFichierExterne).CheminRelatif, "RESP_Garde.COU");
    EXPECT_EQ(Contenu(modele), "contenu");
  }
  EXPECT_FALSE(fs::exists(FDossier / "RESP_Garde.COU"));
}

TEST_F(ServicesCourriers, NewContentWithItsRecordIsReadBackChecked) {
  const uint32_t modele = Modele("RESP_Maj.COU", "Maj", "court");
  // With true the file is written but its row is not: 9 bytes on disk against the 5 recorded for
  // "court", hence the failing read. The call after it stores the contents and their record
  // together, 16 bytes for "plus long encore".
  FLettres->ModifierStreamFichier(modele, Octets("plus long"), true);
  EXPECT_ANY_THROW(Contenu(modele)) << "the row still holds the old size and checksum";
  FLettres->ModifierEnregistrementStreamFichier(modele, Octets("plus long encore"));
  EXPECT_EQ(Contenu(modele), "plus long encore");
  EXPECT_EQ(Fichiers().Donnees(Modeles().Donnees(modele).NumeroFichierExterne).Taille, 16);
}

TEST_F(ServicesCourriers, ADeletedTemplateLeavesItsFollowerAndTheRowsThatNamedItWithNone) {
  const uint32_t a = Modele("A.COU", "Rappel");
  const uint32_t b = Modele("B.COU", "Premier envoi");
  // The follower is named by the template's Ident, not by its row number as in the other
  // references. The deletion therefore has to look for two different values.
  FLettres->ModifierIdentLettreTypeSuivante(b, Modeles().Donnees(a).Ident);
  const uint32_t envoyee = Envoyer("lettre.pdf", 46000.0, a);
  // A letter made from the other template serves as control: its reference must survive the
  // deletion.
  const uint32_t autre = Envoyer("autre.pdf", 46000.0, b);
  const uint32_t absence = FEcole.Absence(FLea, FEcole.Place(6, essai::Lundi, 1),
                                          FEcole.Place(6, essai::Lundi, 2), FEcole.FMaladie);
  // This is a copy of the row, so the changes reach the table only through Modifier. One field
  // names each template, which shows that clearing works field by field and not on the whole row.
  TypeAbsenceEleve ligne = FEcole.Absences().Donnees(absence);
  ligne.NumeroLettreType = b;
  ligne.NumeroLettreTypeEntreprise = a;
  FEcole.Absences().Modifier(absence, ligne);
  TypeNatureSanction nature;
  nature.Libelle = "Exclusion";
  nature.NumeroLettreType = a;
  const uint32_t numeroNature = FEcole.FEssai.Table<TXiNatureSanction>().Creer(nature);

  FLettres->Supprimer(a);

  EXPECT_FALSE(Modeles().ArticleExiste(a));
  EXPECT_FALSE(fs::exists(Racine(kGenreFichierModeleLettre) / "A.COU"));
  EXPECT_EQ(Modeles().Donnees(b).IdentLettreTypeSuivante, 0u);
  EXPECT_EQ(Envoyees().Donnees(envoyee).NumeroLettreType, 0u);
  // The letter keeps the label it was sent with, even though the number of its template is now 0.
  EXPECT_EQ(Envoyees().Donnees(envoyee).LibelleLettreType, "Absence");
  EXPECT_EQ(Envoyees().Donnees(autre).NumeroLettreType, b);
  EXPECT_EQ(FEcole.Absences().Donnees(absence).NumeroLettreTypeEntreprise, 0u);
  EXPECT_EQ(FEcole.Absences().Donnees(absence).NumeroLettreType, b) << "only the field naming A";
  EXPECT_EQ(FEcole.FEssai.Table<TXiNatureSanction>().Donnees(numeroNature).NumeroLettreType, 0u);
}

// The lateness, sanctions and both kinds of follow-ups go through their own services.
TEST_F(ServicesCourriers, ADeletedTemplateLeavesNoLatenessSanctionOrFollowUpNamingIt) {
  // The services of the other tables that name a template are added before the deletion, which
  // relies on them to clear its number in their rows.
  EnregistrerServicesStages();
  TServiceInvocable::CreerService<TServiceRetard>(FEcole.FListe, *FEcole.FImage.Ruz, FEcole.Base());
  TServiceInvocable::CreerService<TServiceSanction>(FEcole.FListe, *FEcole.FImage.Ruz,
                                                    FEcole.Base());
  TServiceInvocable::CreerService<TServiceSuiviStage>(FEcole.FListe, *FEcole.FImage.Ruz,
                                                      FEcole.Base());
  const uint32_t a = Modele("A.COU", "Rappel");
  const uint32_t b = Modele("B.COU", "Premier envoi");
  auto& retards = FEcole.FEssai.Table<TXiRetard>();
  const uint32_t retard = FEcole.Retard(FLea, FEcole.Place(6, essai::Mardi, 1));
  TypeRetard ligneRetard = retards.Donnees(retard);
  // Both fields name the deleted template this time, so one row has to lose two references in a
  // single deletion.
  ligneRetard.NumeroLettreType = a;
  ligneRetard.NumeroLettreTypeEntreprise = a;
  retards.Modifier(retard, ligneRetard);
  const uint32_t autreRetard = FEcole.Retard(FLea, FEcole.Place(6, essai::Mercredi, 1));
  // The variable is filled again from the second lateness, so nothing of the first is carried
  // over. This row names the other template and must stay as it is.
  ligneRetard = retards.Donnees(autreRetard);
  ligneRetard.NumeroLettreType = b;
  retards.Modifier(autreRetard, ligneRetard);

  TypeObjetDossier objet;
  objet.Libelle = "Violence";
  const uint32_t numeroObjet = FEcole.FEssai.Table<TXiObjetDossier>().Creer(objet);
  TypeNatureSanction nature;
  nature.Libelle = "Avertissement";
  TypeSanction sanction;
  sanction.NumeroEleve = FLea;
  sanction.NumeroNatureSanction = FEcole.FEssai.Table<TXiNatureSanction>().Creer(nature);
  sanction.NumeroObjetDossier = numeroObjet;
  sanction.NumeroLettreType = a;
  const uint32_t numeroSanction = FEcole.FEssai.Table<TXiSanction>().Creer(sanction);

  const uint32_t absence = FEcole.Absence(FLea, FEcole.Place(6, essai::Lundi, 1),
                                          FEcole.Place(6, essai::Lundi, 2), FEcole.FMaladie);
  TypeSuiviAbsenceRetard suivi;
  suivi.NumeroElement = absence;
  suivi.GenreAbsenceRetard = GAR_Absence;
  suivi.NumeroLettreType = a;
  // Apart from the follow-up that the absence's creation made.
  suivi.Commentaire = "Relance";
  const uint32_t numeroSuivi = FEcole.Suivis().Creer(suivi);

  FEcole.Stage(FLea, essai::TEcoleVieScolaireEssai::Jour(8, essai::Lundi),
               essai::TEcoleVieScolaireEssai::Jour(8, essai::Vendredi));
  TypeSuiviStage suiviStage;
  // front() needs a non-empty list, which the stage just created for this pupil provides.
  suiviStage.NumeroStage = FEcole.FEssai.Table<TXiStage>().StagesDEleve(FLea).front();
  suiviStage.NumeroObjetDossier = numeroObjet;
  suiviStage.NumeroLettreType = a;
  auto& suivisStage = FEcole.FEssai.Table<TXiSuiviStage>();
  const uint32_t numeroSuiviStage = suivisStage.Creer(suiviStage);

  FLettres->Supprimer(a);

  EXPECT_FALSE(Modeles().ArticleExiste(a));
  EXPECT_EQ(retards.Donnees(retard).NumeroLettreType, 0u);
  EXPECT_EQ(retards.Donnees(retard).NumeroLettreTypeEntreprise, 0u);
  EXPECT_EQ(retards.Donnees(autreRetard).NumeroLettreType, b) << "another template's row";
  EXPECT_EQ(FEcole.FEssai.Table<TXiSanction>().Donnees(numeroSanction).NumeroLettreType, 0u);
  EXPECT_EQ(FEcole.Suivis().Donnees(numeroSuivi).NumeroLettreType, 0u);
  EXPECT_EQ(suivisStage.Donnees(numeroSuiviStage).NumeroLettreType, 0u);
}

// A row the table refuses (a number naming no row, a repeated key) is refused after the file was
// stored: the file goes with the rolled-back creation.
TEST_F(ServicesCourriers, ACreationNamingAMissingRowLeavesNoFileBehind) {
  // Takes the label "Orphelin" in advance, so that the second creation below collides on the label
  // under a new file name. The third does the opposite, a new label under the same file name, so
  // each rule is tested alone.
  Modele("RESP_Premier.COU", "Orphelin");
  uint32_t numero = 0;
  EXPECT_THROW(FEnvoyees->Creer("orpheline.pdf", Octets("x"), GI_Responsable, "M. Dupont", FParent,
                                GI_Eleve, "Léa", "6A", FLea, CM_Absence, 46000.0, "Absence", 9999,
                                0, {}, PQS_MORVEX, numero),
               Exception);
  EXPECT_THROW(FLettres->Creer("RESP_Orphelin.COU", Octets("m"), OCLT_Utilisateur, "Orphelin",
                               CM_Absence, 0, 0, 46000.0, GI_Responsable, GI_Eleve, true,
                               TypeProduitsMessage{PQS_MORVEX}, {}, numero),
               Exception)
      << "the label of another template with the same recipient kind and products";
  EXPECT_ANY_THROW(Modele("RESP_Premier.COU", "Autre", "autre")) << "the name is taken";
  EXPECT_EQ(Envoyees().NombreArticles(), 0u);
  EXPECT_EQ(Modeles().NombreArticles(), 1u);
  EXPECT_EQ(Fichiers().NombreArticles(), 1u);
  // "modele" shows that the refused creation neither replaced the existing file with "autre" nor
  // deleted it while undoing its own work.
  EXPECT_EQ(Lire(Racine(kGenreFichierModeleLettre) / "RESP_Premier.COU"), "modele")
      << "another's file is never the one removed";
  EXPECT_FALSE(fs::exists(Racine(kGenreFichierLettreEnvoyee) / "orpheline.pdf"));
  EXPECT_FALSE(fs::exists(Racine(kGenreFichierModeleLettre) / "RESP_Orphelin.COU"));
}

TEST_F(ServicesCourriers, AnInitialTemplateIsRefusedAndNeverTriedByTheWholeDeletion) {
  const uint32_t initiale = Modele("I.COU", "Initiale");
  const uint32_t utilisateur = Modele("U.COU", "A nous");
  // The protection is set directly in the table, after an ordinary creation, so the two templates
  // differ in nothing else that matters to the deletion.
  Modeles().ProtegerLettreType(initiale);
  try {
    FLettres->Supprimer(initiale);
    FAIL() << "deleted";
  } catch (const EResultat& erreur) {
    EXPECT_STREQ(erreur.what(), "Le traitement n'est pas autorisé sur un article par défaut");
  }
  // This option returns a result on success too, which gives the test something to examine. An
  // error in it would mean that the protected template had been tried and refused instead of being
  // skipped.
  const TRef<IResultat> resultat = FLettres->SupprimerToutes(OOT_ContinuerSiErreurRetourSucces);
  ASSERT_TRUE(resultat);
  EXPECT_FALSE(resultat->EstErreur());
  EXPECT_TRUE(Modeles().ArticleExiste(initiale));
  EXPECT_FALSE(Modeles().ArticleExiste(utilisateur));
}

TEST_F(ServicesCourriers, AWholeMailChangeMakesItTheTimetablingProductsOwn) {
  uint32_t mail = 0;
  FMails->Creer(OCMT_Utilisateur, CMM_FicheAbsences, "Absences", "Objet", "Texte",
                TypeOptionsVisibiliteMessage{OVM_Client}, mail);
  auto& mails = FEcole.FEssai.Table<TXiMailType>();
  // The set of products is read as a mask: 2 is bit 1 alone, and the 16 expected further down is
  // bit 4 alone, the product written into the row just before.
  EXPECT_EQ(mails.Donnees(mail).ProduitsUtilisateurs.Octets()[0], 2);
  TypeMailTypeCP ligne = mails.Donnees(mail);
  ligne.ProduitsUtilisateurs = TypeProduitsMessage{PQS_OV};
  // Written straight to the table to start from another product. Changing the subject alone leaves
  // 16 in place, while the complete Modifier brings back 2.
  mails.Modifier(mail, ligne);
  FMails->ModifierObjet(mail, "Autre objet");
  EXPECT_EQ(mails.Donnees(mail).ProduitsUtilisateurs.Octets()[0], 16) << "untouched";
  FMails->Modifier(mail, OCMT_Utilisateur, CMM_Divers, "Divers", "O", "T",
                   TypeOptionsVisibiliteMessage{OVM_HTTP});
  EXPECT_EQ(mails.Donnees(mail).ProduitsUtilisateurs.Octets()[0], 2);
  EXPECT_EQ(mails.Donnees(mail)._Categorie, CMM_Divers);
  EXPECT_EQ(mails.Donnees(mail)._OptionsVisibilite, 1u << OVM_HTTP);
}

TEST_F(ServicesCourriers, APurgeByDateKeepsTheLettersOfThatDay) {
  const TDateTime jour = EncoderDate(2026, 3, 10);
  // Dates count in days, so 0.25 is six hours: this letter dates from 18:00 on 9 March. The limit
  // is strict, and a letter dated exactly at the limit is kept.
  const uint32_t avant = Envoyer("avant.pdf", jour - 0.25);
  const uint32_t pile = Envoyer("pile.pdf", jour);
  const uint32_t apres = Envoyer("apres.pdf", jour + 1);
  FEnvoyees->SupprimerToutesAvant(jour, OOT_ContinuerSiErreur);
  EXPECT_FALSE(Envoyees().ArticleExiste(avant));
  EXPECT_TRUE(Envoyees().ArticleExiste(pile));
  EXPECT_TRUE(Envoyees().ArticleExiste(apres));
  EXPECT_FALSE(fs::exists(Racine(kGenreFichierLettreEnvoyee) / "avant.pdf"));
  // The same purge again has nothing left to delete. An empty selection must count as a success
  // and not as an error.
  const TRef<IResultat> rien =
      FEnvoyees->SupprimerToutesAvant(jour, OOT_ContinuerSiErreurRetourSucces);
  ASSERT_TRUE(rien);
  EXPECT_FALSE(rien->EstErreur());
}

TEST_F(ServicesCourriers, WithTheModeOffADeletionLeavesThePhysicalFile) {
  const uint32_t envoyee = Envoyer("garde.pdf", 46000.0);
  const uint32_t fichier = Envoyees().Donnees(envoyee).NumeroFichierExterne;
  bool precedent = false;
  // The second argument receives the mode in force before the call: true at first, then false when
  // the mode is put back at the end.
  FEnvoyees->ChangeModeSuppressionFichierExterne(false, precedent);
  EXPECT_TRUE(precedent);
  FEnvoyees->Supprimer(envoyee);
  EXPECT_FALSE(Envoyees().ArticleExiste(envoyee));
  // The mode concerns the file on disk alone; the letter's row and its file row are deleted either
  // way.
  EXPECT_FALSE(Fichiers().ArticleExiste(fichier));
  EXPECT_EQ(Lire(Racine(kGenreFichierLettreEnvoyee) / "garde.pdf"), "lettre garde.pdf");
  FEnvoyees->ChangeModeSuppressionFichierExterne(true, precedent);
  EXPECT_FALSE(precedent);
}

TEST_F(ServicesCourriers, ADeletedLetterTakesTheJournalsCommunicationsNamingIt) {
  TServiceInvocable::CreerService<viescolaire::TServiceCommunication>(
      FEcole.FListe, *FEcole.FImage.Ruz, FEcole.Base());
  const uint32_t envoyee = Envoyer("convocation.pdf", 46000.0);
  const uint32_t autre = Envoyer("autre.pdf", 46000.0);
  auto& communications = FEcole.FEssai.Table<TXiCommunication>();
  TypeCommunication communication;
  communication.NumeroEleve = FLea;
  communication.NumeroLettreEnvoyee = envoyee;
  const uint32_t nommant = communications.Creer(communication);
  // The same structure is reused with the other letter's number. Here the row naming the deleted
  // letter disappears entirely, unlike the references to a template, which are set to 0.
  communication.NumeroLettreEnvoyee = autre;
  const uint32_t autreCommunication = communications.Creer(communication);
  FEnvoyees->Supprimer(envoyee);
  EXPECT_FALSE(Envoyees().ArticleExiste(envoyee));
  EXPECT_FALSE(communications.ArticleExiste(nommant));
  EXPECT_TRUE(communications.ArticleExiste(autreCommunication));
}

TEST_F(ServicesCourriers, LettersWithoutFileTakeTheFirstFreeNameOfTheirSeries) {
  const uint32_t premiere = EnvoyerSansFichier("Convocation");
  const uint32_t seconde = EnvoyerSansFichier("Convocation");
  EXPECT_EQ(Chemin(premiere), "Convocation_SansFichier_1");
  EXPECT_EQ(Chemin(seconde), "Convocation_SansFichier_2");
  EXPECT_EQ(Fichiers().Donnees(Envoyees().Donnees(premiere).NumeroFichierExterne).Taille, 0);
  std::vector<uint8_t> octets;
  EXPECT_ANY_THROW(FEnvoyees->RecupererStreamFichier(premiere, octets));
  FEnvoyees->Supprimer(premiere);
  // With 1 freed and 2 still taken, the next name is 1 again: the service looks for the first free
  // number, not for the highest plus one. Names can therefore be reused once a letter is deleted.
  EXPECT_EQ(Chemin(EnvoyerSansFichier("Convocation")), "Convocation_SansFichier_1");
}

// The label names the file row: deleting the letter would remove the file it names.
TEST_F(ServicesCourriers, ALabelThatWouldNameAFileOutsideTheFolderMakesNoLetterWithoutFile) {
  for (const char* libelle : {"../Convocation", "/tmp/Convocation", "a/../../Convocation"}) {
    SCOPED_TRACE(libelle);
    try {
      EnvoyerSansFichier(libelle);
      FAIL() << "accepted";
    } catch (const EResultat& erreur) {
      EXPECT_STREQ(erreur.what(), "Contexte d'appel incorrect");
    }
  }
  EXPECT_EQ(Envoyees().NombreArticles(), 0u);
  EXPECT_EQ(Fichiers().NombreArticles(), 0u);
  // A label with a folder in it is accepted as long as it stays under the root. The number 1 also
  // shows that the refused attempts reserved nothing.
  EXPECT_EQ(Chemin(EnvoyerSansFichier("Dossier/Convocation")), "Dossier/Convocation_SansFichier_1");
}

TEST_F(ServicesCourriers, AForgottenPupilLeavesTheLettersNamesAndTheGuardian) {
  const uint32_t envoyee = Envoyer("lea.pdf", 46000.0);
  // The kind goes with the number because the pupil and the guardian are rows of different tables.
  // The call clears the target's number but keeps the name written in the letter, and the
  // recipient stays untouched until its own call.
  FEnvoyees->GererSuppressionCibleOuDestinataire(GI_Eleve, FLea);
  const TypeLettreEnvoyeeCP& lettre = Envoyees().Donnees(envoyee);
  EXPECT_EQ(lettre.NumeroCible, 0u);
  EXPECT_EQ(lettre.NomCible, "Léa");
  EXPECT_EQ(lettre.NumeroDestinataire, FParent);
  FEnvoyees->GererSuppressionCibleOuDestinataire(GI_Responsable, FParent);
  EXPECT_EQ(Envoyees().Donnees(envoyee).NumeroDestinataire, 0u);
  EXPECT_EQ(Envoyees().Donnees(envoyee).NomDestinataire, "M. Dupont");
}

TEST_F(ServicesCourriers, ADeletedGuardianIsForgottenByTheLettersSentToThem) {
  const TRef<TServiceResponsable> responsables =
      TServiceInvocable::CreerService<TServiceResponsable>(FEcole.FListe, *FEcole.FImage.Ruz,
                                                           FEcole.Base());
  uint32_t parent = 0;
  responsables->Creer("Martin", "Marie", "1 rue Haute", 0, parent);
  uint32_t envoyee = 0;
  FEnvoyees->Creer("martin.pdf", Octets("x"), GI_Responsable, "Mme Martin", parent, GI_Eleve, "Léa",
                   "6A", FLea, CM_Absence, 46000.0, "Absence", 0, 0, {}, PQS_MORVEX, envoyee);
  // No call is made to the letters' service here: deleting the guardian through their own service
  // must be enough to clear the number in the letters.
  responsables->Supprimer(parent);
  EXPECT_FALSE(FEcole.FEssai.Table<TXiResponsable>().ArticleExiste(parent));
  EXPECT_EQ(Envoyees().Donnees(envoyee).NumeroDestinataire, 0u);
  EXPECT_EQ(Envoyees().Donnees(envoyee).NumeroCible, FLea);
  EXPECT_EQ(Envoyees().Donnees(envoyee).NomDestinataire, "Mme Martin");
}

TEST_F(ServicesCourriers, AMissingLetterIsOneFailureOfTheMediaChangeButEndsTheTemplateChange) {
  const uint32_t envoyee = Envoyer("media.pdf", 46000.0);
  // One existing letter and one missing, so that the same array exposes how the two bulk changes
  // treat a failure.
  const std::vector<uint32_t> tableau = {envoyee, 9999};
  const TRef<IResultat> resultat = FEnvoyees->ModifierMediaTableau(
      tableau, TypeMediaLettreEnvoyee{MLE_Courriel, MLE_MailevaEnvoye}, OOT_ContinuerSiErreur);
  ASSERT_TRUE(resultat);
  EXPECT_TRUE(resultat->EstErreur());
  // Bits 1 and 2 stand for the two media passed. There is no third bit, so the new set replaces
  // the medium given at creation instead of being added to it.
  EXPECT_EQ(Envoyees().Donnees(envoyee).Media.Octets()[0], 0b110);
  const uint32_t modele = Modele("M.COU", "Modele");
  try {
    // The option to continue after an error is the same as above, yet the missing letter raises an
    // exception here instead of being reported in a result.
    FEnvoyees->ModifierLettreTypeTableau(tableau, modele, OOT_ContinuerSiErreur);
    FAIL() << "went through";
  } catch (const Exception& erreur) {
    EXPECT_EQ(erreur.Message(), "Article inexistant");
  }
}

TEST_F(ServicesCourriers, ThePredefinedTemplatesAreMadeThroughTheListedService) {
  const TypeLettreTypeInitiale& initiale =
      TGestionnaireArticlesInitiauxLettreType::LettresTypesInitiales().front();
  // The delivered file must be on disk first, since the predefined template takes its contents
  // from it, as the last read confirms.
  Ecrire(Racine(kGenreFichierModeleOriginal) / initiale.NomFichier, "livre");
  TGestionnaireArticlesInitiauxLettreType gestionnaire(FEcole.Base(), Modeles(), PQS_MORVEX);
  const uint32_t modele = gestionnaire.CreerLettreTypeInitiale(false, initiale);
  // 0 would mean that no template was made, and the lookups that follow need an existing row,
  // hence an assertion that stops the test.
  ASSERT_NE(modele, 0u);
  EXPECT_TRUE(Modeles().Donnees(modele).EstExtrait) << "set by the service's creation only";
  EXPECT_EQ(Modeles().Donnees(modele)._OrigineCreation, initiale.Origine);
  EXPECT_EQ(Contenu(modele), "livre");
  EXPECT_TRUE(gestionnaire.Journal().empty()) << "nothing done on the tables";
}

}  // namespace
}  // namespace calvane
