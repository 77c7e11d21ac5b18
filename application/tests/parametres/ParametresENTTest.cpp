/*
 * Exercises the ENT settings from their XML section to their getters and back, then the date rules
 * of the alert about the end of ENT without CAS. SectionEssai() writes a section for a chosen
 * version, ChargerEssai() builds the settings over an in-memory persistence holding it, and the
 * tests read the result. The persistence counts its saves, which lets a test tell a plain load
 * from a write. Loading a second object from the same persistence proves that values went through
 * the document and not just through memory.
 */
#include <gtest/gtest.h>

#include <string>

#include "application/parametres/ParametresENT.h"
#include "http/tests/PersistanceMemoire.h"
#include "foundation/formatage/XmlUtilitaire.h"

namespace calvane {
namespace {

// The CAS element of a section, active, as the settings write it.
std::string CasActifEssai() {
  TypeParamAuthCas cas;
  cas.Corriger("", "https://lycee.fr");
  cas.ActiverAuth = true;
  cas.UrlServeurCas = "https://cas.ent.fr/";
  TDocumentXml document;
  TNoeudXml racine = document.Noeud().CreerElement("AVECCAS");
  document.SetElementDocument(racine);
  cas.SerialiserDansXml(racine);
  std::string texte = document.EnTexte();
  // Cuts off whatever the serialiser writes ahead of the element, so that the fragment can be
  // placed inside another document. If the element were missing, find() would return npos and
  // substr() would throw.
  return texte.substr(texte.find("<AVECCAS"));
}

// ASansCas is inserted as raw XML, so it has to be well formed and already escaped. With AAvecCas
// false the AVECCAS element is left out altogether, which is not the same as a CAS that is present
// but inactive.
std::string SectionEssai(int AVersion, const std::string& ASansCas, bool AAvecCas = true) {
  return "<ROOT><PARAMETRESENT VERSION=\"" + std::to_string(AVersion) + "\">" +
         (AAvecCas ? CasActifEssai() : "") + "<SANSCAS>" + ASansCas +
         "</SANSCAS></PARAMETRESENT></ROOT>";
}

TRef<TParametresENT> ChargerEssai(TRef<TPersistanceMemoire> APersistance, bool ABrisquel = false,
                                  std::string* AAdresse = nullptr) {
  // The lambda keeps the pointer and reads through it at each call, so the string behind AAdresse
  // has to outlive the settings. A null pointer gives the fixed address.
  return Creer<TParametresENT>(
      APersistance, [AAdresse] { return AAdresse ? *AAdresse : std::string("https://lycee.fr"); },
      ABrisquel);
}

TEST(ParametresENT, OlderVersionsMakeTheTwoIntegrationsExclusive) {
  struct {
    int Version;
    // The web service state expected after loading, not the one stored: each section stores
    // ACTIVATION 1 beside an active CAS. Versions 2 and 3 come out with the service off, version 4
    // keeps both on.
    bool Activation;
  } cas[] = {{2, false}, {3, false}, {4, true}};
  for (const auto& c : cas) {
    auto persistance =
        Creer<TPersistanceMemoire>(SectionEssai(c.Version, "<ACTIVATION>1</ACTIVATION>"));
    TRef<TParametresENT> parametres = ChargerEssai(persistance);
    EXPECT_TRUE(parametres->GetParamAuthCas().ActiverAuth) << c.Version;
    EXPECT_EQ(parametres->GetPublicationENT(), c.Activation) << c.Version;
  }
  // Without CAS the web service stays on in every version.
  auto persistance =
      Creer<TPersistanceMemoire>(SectionEssai(2, "<ACTIVATION>1</ACTIVATION>", false));
  EXPECT_TRUE(ChargerEssai(persistance)->GetPublicationENT());
}

TEST(ParametresENT, MissingKeysReadTheirDefaults) {
  auto persistance = Creer<TPersistanceMemoire>(SectionEssai(
      4,
      "<PUBLIERPARENTWS>0</PUBLIERPARENTWS><TYPEIDENTIFIANTELEVE>3</TYPEIDENTIFIANTELEVE>"
      "<LOGIN>portail</LOGIN>",
      false));
  TRef<TParametresENT> parametres = ChargerEssai(persistance);
  EXPECT_FALSE(parametres->GetPublicationENT());
  EXPECT_FALSE(parametres->GetLogTotalENT());
  EXPECT_EQ(parametres->GetPortPriveWSENT(), "8080");
  EXPECT_EQ(parametres->GetPortPublicWSENT(), "8080");
  EXPECT_TRUE(parametres->GetRessourceENTPubliee(RENT_Professeur));
  // The section holds PUBLIERPARENTWS 0, so the parent is the exception; the teacher and the pupil
  // have no key and read as published.
  EXPECT_FALSE(parametres->GetRessourceENTPubliee(RENT_Parent));
  EXPECT_TRUE(parametres->GetRessourceENTPubliee(RENT_Eleve));
  EXPECT_EQ(parametres->GetTypeIdentifiantRessourceENT(RENT_Eleve), 3u);
  EXPECT_EQ(parametres->GetTypeIdentifiantRessourceENT(RENT_Professeur), 0u);
  EXPECT_FALSE(parametres->GetRessourceENTPubliee(3));
  EXPECT_EQ(parametres->GetNomIdentifiantENT(), "portail");
  EXPECT_FALSE(parametres->UtilisateurENTExiste()) << "a login without password";
  // Filling in defaults at load writes nothing back.
  EXPECT_EQ(persistance->Sauvegardes, 0);
}

TEST(ParametresENT, SavedSectionReadsBackTheSame) {
  auto persistance = Creer<TPersistanceMemoire>();
  TRef<TParametresENT> parametres = ChargerEssai(persistance);
  parametres->SetPublicationENT(true);
  parametres->SetPortPriveWSENT("9090");
  parametres->SetAdressePubliqueWSENT("203.0.113.5");
  parametres->SetIPEntranteENT("198.51.100.0/24");
  parametres->SetNomIdentifiantENT("portail");
  TypeMotDePasseChiffre motDePasse;
  motDePasse.Creer("secret");
  parametres->SetMotDePasseIdentifiantENT(motDePasse);
  parametres->SetRessourceENTPubliee(RENT_Eleve, false);
  parametres->SetTypeIdentifiantRessourceENT(RENT_Parent, 2);
  // One save for each of the eight setter calls above, and none for loading from the empty
  // persistence.
  EXPECT_EQ(persistance->Sauvegardes, 8);
  TNoeudXml section = persistance->Document.ElementDocument().SelectionnerNoeud("PARAMETRESENT");
  ASSERT_TRUE(section);
  EXPECT_EQ(section.Attribut("VERSION"), "4");
  EXPECT_TRUE(section.SelectionnerNoeud("SANSCAS/PRODUIT"));
  EXPECT_EQ(section.SelectionnerNoeud("SANSCAS/ACTIVATION").Texte(), "1");
  EXPECT_EQ(section.SelectionnerNoeud("SANSCAS/WEBSERVICE/ADRESSEPRIVE/PORT").Texte(), "9090");
  EXPECT_EQ(section.SelectionnerNoeud("SANSCAS/PUBLIERELEVEWS").Texte(), "0");
  // The key names differ for the same resource: RENT_Parent has its identifier type under
  // RESPONSABLE, while its publication flag is PUBLIERPARENTWS.
  EXPECT_EQ(section.SelectionnerNoeud("SANSCAS/TYPEIDENTIFIANTRESPONSABLE").Texte(), "2");
  EXPECT_NE(section.SelectionnerNoeud("SANSCAS/MOTDEPASSE").Texte(), "secret")
      << "the password is stored enciphered";

  // A new object over the same persistence, so what it returns was read from the saved section.
  TRef<TParametresENT> relus = ChargerEssai(persistance);
  EXPECT_TRUE(relus->GetPublicationENT());
  EXPECT_EQ(relus->GetPortPriveWSENT(), "9090");
  EXPECT_EQ(relus->GetAdressePubliqueWSENT(), "203.0.113.5");
  EXPECT_EQ(relus->GetIPEntranteENT(), "198.51.100.0/24");
  EXPECT_TRUE(relus->GetMotDePasseIdentifiantENT().MemeValeurQue("secret"));
  EXPECT_TRUE(relus->UtilisateurENTExiste());
  EXPECT_FALSE(relus->GetRessourceENTPubliee(RENT_Eleve));
  EXPECT_EQ(relus->GetTypeIdentifiantRessourceENT(RENT_Parent), 2u);
}

TEST(ParametresENT, UnreadablePasswordLeavesItEmpty) {
  auto persistance =
      Creer<TPersistanceMemoire>(SectionEssai(4, "<MOTDEPASSE>XYZ</MOTDEPASSE>", false));
  // Loading goes through without an exception on a password text that cannot be read, and the
  // settings then report no password. The second case takes the same path with a version 1
  // section.
  EXPECT_FALSE(ChargerEssai(persistance)->AvecMotDePasseENT());
  auto ancien = Creer<TPersistanceMemoire>(SectionEssai(1, "<MOTDEPASSE>12</MOTDEPASSE>", false));
  EXPECT_FALSE(ChargerEssai(ancien)->AvecMotDePasseENT());
}

TEST(ParametresENT, CasClientFollowsThePublicAddressAtEachRead) {
  auto persistance = Creer<TPersistanceMemoire>(SectionEssai(4, ""));
  std::string adresse = "https://lycee.fr";
  TRef<TParametresENT> parametres = ChargerEssai(persistance, false, &adresse);
  // The section was written with a trailing slash, which is gone when the address is read.
  EXPECT_EQ(parametres->GetParamAuthCas().UrlServeurCas, "https://cas.ent.fr");
  EXPECT_EQ(parametres->GetParamAuthCas().UrlClientCas, "https://lycee.fr");
  adresse = "https://autre.fr";
  // Nothing was set or reloaded in between: the client address is asked for again at each read,
  // and the save count below stays at zero.
  EXPECT_EQ(parametres->GetParamAuthCas().UrlClientCas, "https://autre.fr");
  EXPECT_EQ(persistance->Sauvegardes, 0);
  // The third argument alone differs from the first load, and it is what selects this base path.
  TRef<TParametresENT> brisquel = ChargerEssai(persistance, true, &adresse);
  EXPECT_EQ(brisquel->GetParamAuthCas().ParamUrlBase, "/trelvix/cas");
  EXPECT_NE(brisquel->DescriptionCAS().find("<CASActive>true</CASActive>"), std::string::npos);
}

TEST(AlerteFinENTSansCAS, OnlyOnTheSeventhWhileTheWebServiceIsOn) {
  // 7 March 2025 is day 45723.
  const TDateTime septMars = 45723.0 + 5.0 / 24.0;
  EXPECT_TRUE(AlerteFinENTSansCASDue(true, septMars, false));
  // The moments one day either side, the 6th and the 8th at 05:00, are refused.
  EXPECT_FALSE(AlerteFinENTSansCASDue(true, septMars - 1, false));
  EXPECT_FALSE(AlerteFinENTSansCASDue(true, septMars + 1, false));
  EXPECT_FALSE(AlerteFinENTSansCASDue(false, septMars, false));
  // The last argument lifts the day rule: the 8th is accepted here though it was refused above.
  EXPECT_TRUE(AlerteFinENTSansCASDue(true, septMars + 1, true));
  // 45723.1 is 02:24, before 05:00, so the first run is the same day. 45723.5 is noon, so it moves
  // to the next day. With the debug option the moment given comes back unchanged.
  EXPECT_DOUBLE_EQ(PremiereExecutionAlerteFinENTSansCAS(45723.1, false), 45723.0 + 5.0 / 24.0);
  EXPECT_DOUBLE_EQ(PremiereExecutionAlerteFinENTSansCAS(45723.5, false), 45724.0 + 5.0 / 24.0);
  EXPECT_DOUBLE_EQ(PremiereExecutionAlerteFinENTSansCAS(45723.5, true), 45723.5);
}

}  // namespace
}  // namespace calvane
