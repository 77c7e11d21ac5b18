// Batches of HTML mails sent to a scripted SMTP server on the loopback.

#include <gtest/gtest.h>

#include <ctime>
#include <memory>
#include <string>

#include "foundation/erreurs/Erreur.h"
#include "foundation/texte/Traceur.h"
#include "services/mail/EnvoiCourriersHtml.h"
#include "shared/reseau/QSIPAddress.h"
#include "shared/tests/internet/ServeurSmtpEssai.h"

namespace calvane {
namespace {

// Sends batches of mails through an SMTP session with a scripted server, then checks the result
// text against the commands and messages that server recorded. A test makes a batch with Lot,
// fills it with Ajouter and sends it with EnvoyerTout and the settings from Parametres. The clock
// is this fixed function, so the stamp of a batch is known beforehand: 31 December 2026 at
// 05:07:09 gives 20261231050709. The batches of one test also share FHorodatage, through which two
// batches of the same second get different identifiers.
std::tm InstantEssai() {
  std::tm instant{};
  // std::tm counts years from 1900 and months from 0, so 126 and 11 mean December 2026.
  instant.tm_year = 126;
  instant.tm_mon = 11;
  instant.tm_mday = 31;
  instant.tm_hour = 5;
  instant.tm_min = 7;
  instant.tm_sec = 9;
  return instant;
}

class EnvoiCourriersHtml : public ::testing::Test {
 protected:
  explicit EnvoiCourriersHtml(std::string ARefus = {})
      : FServeur(TServeurSmtpEssai::TOptions{false, false, std::move(ARefus)}) {}
  TypeParametresSmtp Parametres() {
    TypeParametresSmtp parametres;
    parametres.Confirmes = true;
    parametres.NomServeur = "localhost";
    // The port is read from the running server, so Parametres must be called while
    // FServeur.Serveur still holds one.
    parametres.PortTcpServeur = FServeur.Serveur->Port();
    parametres.NomExpediteur = "Vie scolaire";
    parametres.AdresseExpediteur = "vs@lycee.test";
    parametres.TimeOut = 5000;
    return parametres;
  }
  // Two batches made in one test have the same clock and the same FHorodatage, so their stamps are
  // equal and the difference must come from the shared state.
  std::unique_ptr<TEnvoiCourriersHtml> Lot() {
    return std::make_unique<TEnvoiCourriersHtml>("Calvane Serveur", "Calvane 1.2", FHorodatage,
                                                 InstantEssai);
  }
  // The address is repeated in the title, so the mails of a batch differ in their subject as well
  // as in their recipient.
  static void Ajouter(TEnvoiCourriersHtml& ALot, const std::string& ADestinataire) {
    TCourrierHtml& courrier = ALot.NouveauCourrierHtml();
    courrier.AjouterDestinataire("<" + ADestinataire + ">", TCourrierHtml::Direct);
    courrier.SetTitre("Objet " + ADestinataire);
    courrier.SetContenuHtml(TCourrierHtml::DebutHTML("t") + "corps" + TCourrierHtml::FinHTML());
  }
  // Counts the received lines that begin with ADebut: "EHLO" gives the number of sessions opened,
  // "DATA" the number of messages started.
  size_t Commandes(const std::string& ADebut) {
    size_t nombre = 0;
    for (const std::string& ligne : FServeur.LignesRecues())
      if (ligne.starts_with(ADebut)) ++nombre;
    return nombre;
  }

  TServeurSmtpEssai FServeur;
  THorodatageLotsCourriers FHorodatage;
};

TEST_F(EnvoiCourriersHtml, AnEmptyBatchMakesNoConnection) {
  // An empty batch is answered with an error result, not an exception, and the server must not
  // have seen a single line.
  const TRef<IResultat> resultat = Lot()->EnvoyerTout(Parametres(), nullptr, nullptr);
  EXPECT_TRUE(resultat->EstErreur());
  EXPECT_EQ(resultat->GetMessage(), "Il n'y a aucun courrier électronique à envoyer.");
  EXPECT_TRUE(FServeur.LignesRecues().empty());
}

// Every mail of a batch has its number after the batch's stamp, in one session; a second batch
// of the same second has a counter after the stamp, so that no identifier comes twice.
TEST_F(EnvoiCourriersHtml, MailsAreNumberedAfterTheBatchStampAndSentInOneSession) {
  const std::unique_ptr<TEnvoiCourriersHtml> lot = Lot();
  Ajouter(*lot, "a@f.test");
  Ajouter(*lot, "b@f.test");
  const std::string t = "20261231050709";
  // The first 14 characters alone are compared, since a counter may follow the stamp.
  EXPECT_EQ(lot->PartieVariable().substr(0, t.size()), t);
  const std::string partie = lot->PartieVariable();
  // The blank of "Calvane Serveur" becomes an underscore, and the machine's full name stands after
  // the "@".
  const std::string suffixe = ".Calvane_Serveur@" + NomCompletMachine();
  EXPECT_EQ(lot->GetCourriersHtml(0).Identifiant(), partie + "0" + suffixe);
  EXPECT_EQ(lot->GetCourriersHtml(1).Identifiant(), partie + "1" + suffixe);
  EXPECT_EQ(lot->GetCourriersHtml(1).Separateur(), "NouvelleSection" + partie + "1");
  EXPECT_EQ(lot->GetCourriersHtml(1).Corps().Separateur(), "NouvelleSection" + partie + "1_Corps");
  // This second batch is made at the same fixed second, so equal parts would give its mails the
  // identifiers of the first batch.
  EXPECT_NE(Lot()->PartieVariable(), partie);

  const TRef<IResultat> resultat = lot->EnvoyerTout(Parametres(), nullptr, nullptr);
  EXPECT_FALSE(resultat->EstErreur());
  EXPECT_EQ(resultat->GetMessage(), "Les 2 courriers électroniques ont été envoyés avec succès.");
  EXPECT_EQ(Commandes("EHLO"), 1u);
  EXPECT_EQ(Commandes("DATA"), 2u);
  const std::vector<std::string> donnees = FServeur.DonneesRecues();
  ASSERT_EQ(donnees.size(), 2u);
  EXPECT_NE(donnees[0].find("Message-ID: <" + partie + "0" + suffixe + ">"), std::string::npos);
  EXPECT_NE(donnees[1].find("TO: <b@f.test>"), std::string::npos);
  // Sending empties the batch: its next mails are numbered from 0 again.
  EXPECT_EQ(lot->NombreCourriersHtml(), 0);
  Ajouter(*lot, "c@f.test");
  EXPECT_EQ(lot->GetCourriersHtml(0).Identifiant(), partie + "0" + suffixe);
}

class EnvoiCourriersHtmlRefus : public EnvoiCourriersHtml {
 protected:
  // The refused address is the second of the three sent, so the test sees both a mail before the
  // refusal and one after it.
  EnvoiCourriersHtmlRefus() : EnvoiCourriersHtml("b@f.test") {}
};

// The refused mail is counted and named; the session goes on with the next one, and the
// archive copies of the mails sent are not counted.
TEST_F(EnvoiCourriersHtmlRefus, ARefusedMailIsCountedAndTheOthersGoOut) {
  const std::unique_ptr<TEnvoiCourriersHtml> lot = Lot();
  for (const char* destinataire : {"a@f.test", "b@f.test", "c@f.test"}) Ajouter(*lot, destinataire);
  TypeParametresSmtp parametres = Parametres();
  parametres.ConserverUneCopie = true;
  parametres.AdresseDesCopies = "archive@lycee.test";
  const TRef<IResultat> resultat = lot->EnvoyerTout(parametres, nullptr, nullptr);
  EXPECT_TRUE(resultat->EstErreur());
  EXPECT_EQ(resultat->GetMessage(),
            "2 courriers électroniques sur 3 ont été envoyés avec succès.\r\n"
            "Un courrier électronique sur 3 n'a pas pu être envoyé.\r\n"
            "Le destinataire concerné est b@f.test.");
  // The mails that went out leave no result of their own: the one child belongs to the refused
  // mail.
  ASSERT_EQ(resultat->NombreResultats(), 1);
  EXPECT_TRUE(resultat->GetResultats()[0]->EstErreur());
  EXPECT_EQ(Commandes("EHLO"), 1u);
  const std::vector<std::string> donnees = FServeur.DonneesRecues();
  ASSERT_EQ(donnees.size(), 4u);  // a, its copy, c, its copy
  EXPECT_NE(donnees[1].find("Message-ID: <Copy"), std::string::npos);
  EXPECT_NE(donnees[1].find("TO: archive@lycee.test\r\n"), std::string::npos);
  const size_t corps = donnees[1].find("<body>");
  // The test must stop here if the tag is absent: npos + 6 would wrap round to 5, and the next
  // line would compare ten unrelated characters.
  ASSERT_NE(corps, std::string::npos);
  EXPECT_EQ(donnees[1].substr(corps + 6, 10), std::string(10, '='));
  EXPECT_NE(donnees[2].find("TO: <c@f.test>"), std::string::npos);
}

// A tracer that tries to send the batch again while it is being sent.
class TTraceurReentrant : public TCustomTraceur {
 public:
  TTraceurReentrant(TEnvoiCourriersHtml& ALot, TypeParametresSmtp AParametres)
      : FLot(ALot), FParametres(std::move(AParametres)) {}
  // Called by the send under way when it traces something. The first call tries the nested send
  // and notes the outcome in Message; once Message is filled, later calls just trace. The nested
  // send gets no tracer, so it cannot come back here.
  std::string TracerChaine(const std::string& ATexte) override {
    if (Message.empty()) {
      try {
        FLot.EnvoyerTout(FParametres, nullptr, nullptr);
        Message = "accepté";
      } catch (const std::exception& e) {
        Message = e.what();
      }
    }
    return TCustomTraceur::TracerChaine(ATexte);
  }
  std::string Message;

 private:
  // A reference: the batch must outlive the tracer.
  TEnvoiCourriersHtml& FLot;
  TypeParametresSmtp FParametres;
};

TEST_F(EnvoiCourriersHtml, ASecondSendOfTheBatchUnderWayIsRefused) {
  const std::unique_ptr<TEnvoiCourriersHtml> lot = Lot();
  Ajouter(*lot, "a@f.test");
  TTraceurReentrant traceur(*lot, Parametres());
  const TRef<IResultat> resultat = lot->EnvoyerTout(Parametres(), nullptr, &traceur);
  // The nested call throws, the exception is caught in the tracer, and the outer send still
  // delivers its one mail.
  EXPECT_EQ(traceur.Message, "Erreur interne (réentrance)");
  EXPECT_FALSE(resultat->EstErreur());
  EXPECT_EQ(FServeur.DonneesRecues().size(), 1u);
}

TEST_F(EnvoiCourriersHtml, AMailOnItsOwnAnswersWhetherItWentOut) {
  // The answer is a plain bool. The text is turned into HTML on the way: "<" becomes "&lt;", "é"
  // becomes "&eacute;" and a line end becomes "<br>" plus the line end.
  EXPECT_TRUE(TEnvoiCourriersHtml::EnvoyerUnEMailIsole("Calvane", "Calvane 1", FHorodatage,
                                                       "lea@f.test", "Clé", "Bonjour <Léa>\r\nfin",
                                                       Parametres(), nullptr, nullptr));
  const std::vector<std::string> donnees = FServeur.DonneesRecues();
  ASSERT_EQ(donnees.size(), 1u);
  EXPECT_NE(donnees[0].find("Subject: =?utf-8?Q?Cl=C3=A9?="), std::string::npos);
  EXPECT_NE(donnees[0].find("Bonjour &lt;L&eacute;a&gt;<br>\r\nfin"), std::string::npos);
  // Taken before the server is destroyed, because Parametres reads the port from it. The failed
  // connection must then come back as false, not as an exception.
  TypeParametresSmtp parametres = Parametres();
  FServeur.Serveur.reset();
  EXPECT_FALSE(TEnvoiCourriersHtml::EnvoyerUnEMailIsole("Calvane", "Calvane 1", FHorodatage,
                                                        "lea@f.test", "Objet", "Corps", parametres,
                                                        nullptr, nullptr));
}

}  // namespace
}  // namespace calvane
