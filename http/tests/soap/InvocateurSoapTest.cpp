/*
 * Sends SOAP envelopes held as text to the invoker and checks the reply, the trace left by the
 * called operation, or the exception raised. The fixture registers the sample interface with a
 * pointer to its own trace, so a test can see both what was returned and what an operation
 * received. A second fixture adds parameters and runs a table of bad requests under tight limits.
 * The last test uses no fixture, because it needs an invoker with nothing registered.
 */
#include <gtest/gtest.h>

#include "http/soap/InvocateurSoap.h"
#include "http/tests/soap/InterfaceSoapEssai.h"
#include "platform/erreurs/Exception.h"

namespace calvane {
namespace {

using essai::EnveloppeEssai;

class InvocateurSoap : public ::testing::Test {
 protected:
  InvocateurSoap() : FInvocateur(essai::KNamespaceEssai, essai::KPrefixeEssai) {
    FInvocateur.Enregistrer(essai::InterfaceSoapEssai(&FTrace));
  }
  TInvocateurSoap FInvocateur;
  std::vector<std::string> FTrace;
};

TEST_F(InvocateurSoap, AnswersAnRpcEncodedCallWithTheReplyEnvelope) {
  // The ampersand in the name is unescaped on reading, the greeting appears twice because AFois is
  // 2, and the ampersand is escaped again on writing.
  const std::string reponse = FInvocateur.Distribuer(
      "urn:CvSvcAdminServeurHttp-PortEssai#Saluer",
      EnveloppeEssai("<ns:Saluer><ANom>L&amp;M</ANom><AFois>2</AFois></ns:Saluer>"));
  EXPECT_EQ(reponse,
            "<?xml version=\"1.0\" encoding=\"UTF-8\"?>"
            "<SOAP-ENV:Envelope xmlns:SOAP-ENV=\"http://schemas.xmlsoap.org/soap/envelope/\" "
            "xmlns:xsd=\"http://www.w3.org/2001/XMLSchema\" "
            "xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" "
            "xmlns:SOAP-ENC=\"http://schemas.xmlsoap.org/soap/encoding/\">"
            "<SOAP-ENV:Body SOAP-ENV:encodingStyle=\"http://schemas.xmlsoap.org/soap/encoding/\">"
            "<NS1:SaluerResponse xmlns:NS1=\"urn:CvSvcAdminServeurHttp-PortEssai\" "
            "xmlns:NS2=\"urn:CvAdminServeurHttp-Types\">"
            "<return xsi:type=\"xsd:string\">Bonjour L&amp;M;Bonjour L&amp;M;</return>"
            "</NS1:SaluerResponse></SOAP-ENV:Body></SOAP-ENV:Envelope>");
}

TEST_F(InvocateurSoap, WritesStructuresOutParametersAndArrays) {
  const std::string point = FInvocateur.Distribuer("", EnveloppeEssai("<ns:Lire/>"));
  // ATrace is an out parameter and follows the return element; the enumeration travels by its name
  // and not by a number.
  EXPECT_NE(point.find("<return xsi:type=\"NS2:TPoint\"><Nom xsi:type=\"xsd:string\">P&amp;1</Nom>"
                       "<X xsi:type=\"xsd:unsignedInt\">7</X>"
                       "<Actif xsi:type=\"xsd:boolean\">true</Actif>"
                       "<Couleur xsi:type=\"NS2:TypeCouleur\">C_Vert</Couleur></return>"
                       "<ATrace xsi:type=\"xsd:string\">a&lt;b</ATrace>"),
            std::string::npos)
      << point;
  const std::string liste = FInvocateur.Distribuer("", EnveloppeEssai("<ns:Liste/>"));
  EXPECT_NE(liste.find("<return xsi:type=\"SOAP-ENC:Array\" SOAP-ENC:arrayType=\"xsd:string[2]\">"
                       "<item xsi:type=\"xsd:string\">a</item>"
                       "<item xsi:type=\"xsd:string\">b</item></return>"),
            std::string::npos)
      << liste;
}

TEST_F(InvocateurSoap, Soap12WritesItsEnvelopeLiteralArraysAndQualifiedFields) {
  FInvocateur.SetOptions(soSOAP12 | soLiteralArray | soChampsStructAvecNS);
  const std::string point = FInvocateur.Distribuer("", EnveloppeEssai("<ns:Lire/>"));
  EXPECT_NE(point.find("xmlns:SOAP-ENV=\"http://www.w3.org/2003/05/soap-envelope\""),
            std::string::npos);
  EXPECT_NE(point.find("<NS2:Nom xsi:type=\"xsd:string\">P&amp;1</NS2:Nom>"), std::string::npos);
  const std::string liste = FInvocateur.Distribuer("", EnveloppeEssai("<ns:Liste/>"));
  // With soLiteralArray the return element has neither the array type nor the item count that the
  // previous test expects.
  EXPECT_NE(liste.find("<return><item xsi:type=\"xsd:string\">a</item>"), std::string::npos);
}

TEST_F(InvocateurSoap, ReadsStructuresSentOnceAndReferenced) {
  FInvocateur.Distribuer(
      "\"urn:CvSvcAdminServeurHttp-PortEssai#Noter\"",
      EnveloppeEssai("<ns:Noter><APoint href=\"#1\"/><ATous href=\"#2\"/></ns:Noter>"
                     "<multiRef id=\"1\"><Nom>N</Nom><X>4294967295</X><Actif>1</Actif>"
                     "<Couleur>C_Vert</Couleur></multiRef>"
                     "<multiRef id=\"2\"><item href=\"#1\"/><item><Nom>M</Nom></item></multiRef>"));
  // Point 1 is sent once and used twice, as APoint and as the first item of ATous. X is
  // 4294967295, the largest 32-bit unsigned value, 1 is read as true, and the second entry is the
  // size of ATous: one reference plus one inline item.
  EXPECT_EQ(FTrace, (std::vector<std::string>{"N/4294967295/true/C_Vert", "2"}));
}

TEST_F(InvocateurSoap, MissingFieldsTakeTheirDefaults) {
  FInvocateur.Distribuer("", EnveloppeEssai("<ns:Noter><APoint><Nom>N</Nom></APoint></ns:Noter>"));
  // The 0, false and C_Rouge stand for the fields left out; the last 0 is the size of the absent
  // ATous.
  EXPECT_EQ(FTrace, (std::vector<std::string>{"N/0/false/C_Rouge", "0"}));
}

struct CasRefus {
  // Becomes part of the test's name, so it must be unique in the table and hold only letters,
  // digits and underscores.
  const char* Nom;
  std::string Action;
  std::string Requete;
};

class InvocateurSoapRefus : public InvocateurSoap,
                            public ::testing::WithParamInterface<CasRefus> {};

TEST_P(InvocateurSoapRefus, RaisesAnExceptionForTheFault) {
  // Low limits keep the oversized cases short: the table exceeds them with 5000 spaces, 20 nested
  // elements and an array of 4 points.
  FInvocateur.SetLimites({4096, 8, 3});
  EXPECT_THROW(FInvocateur.Distribuer(GetParam().Action, GetParam().Requete), Exception);
  // Noter writes to the trace when it runs, so an empty trace shows that its arguments were
  // refused before the call.
  EXPECT_TRUE(FTrace.empty());
}

// Valid by itself, since missing fields take defaults, so four copies are refused for their number
// alone.
const std::string KPoint = "<APoint><Nom>N</Nom></APoint>";

// Opens all levels before closing any, so ANiveaux is the real depth; zero gives an empty text.
std::string Imbrique(int ANiveaux) {
  std::string texte;
  for (int i = 0; i < ANiveaux; ++i) texte += "<i>";
  for (int i = 0; i < ANiveaux; ++i) texte += "</i>";
  return texte;
}

// 70000 is above 65535, the most that 16 bits can hold. The circular case goes from id 1 to id 2
// and back, which must end in an exception and not in endless recursion. ActionInconnue has a
// known operation in its body and is still refused, because of its action.
INSTANTIATE_TEST_SUITE_P(
    Cas, InvocateurSoapRefus,
    ::testing::Values(
        CasRefus{"PasXml", "", "<soap:Envelope"},
        CasRefus{"PasEnveloppe", "", "<Body><ns:Liste/></Body>"},
        CasRefus{"SansCorps", "", "<Envelope/>"}, CasRefus{"CorpsVide", "", EnveloppeEssai("")},
        CasRefus{"OperationInconnue", "", EnveloppeEssai("<ns:Effacer/>")},
        CasRefus{"ActionInconnue", "urn:autre#Noter", EnveloppeEssai("<ns:Noter/>")},
        CasRefus{"BooleenIncorrect", "",
                 EnveloppeEssai("<ns:Noter><APoint><Actif>oui</Actif></APoint></ns:Noter>")},
        CasRefus{"CardinalNegatif", "",
                 EnveloppeEssai("<ns:Noter><APoint><X>-1</X></APoint></ns:Noter>")},
        CasRefus{"WordTropGrand", "",
                 EnveloppeEssai("<ns:Saluer><AFois>70000</AFois></ns:Saluer>")},
        CasRefus{"EnumerationInconnue", "",
                 EnveloppeEssai("<ns:Noter><APoint><Couleur>C_Bleu</Couleur></APoint></ns:Noter>")},
        CasRefus{"ReferenceInconnue", "",
                 EnveloppeEssai("<ns:Noter><APoint href=\"#9\"/></ns:Noter>")},
        CasRefus{"ReferenceCirculaire", "",
                 EnveloppeEssai("<ns:Noter><APoint href=\"#1\"/></ns:Noter>"
                                "<a id=\"1\" href=\"#2\"/><b id=\"2\" href=\"#1\"/>")},
        CasRefus{"TableauTropLong", "",
                 EnveloppeEssai("<ns:Noter><ATous>" + KPoint + KPoint + KPoint + KPoint +
                                "</ATous></ns:Noter>")},
        CasRefus{"TropGrand", "", EnveloppeEssai(std::string(5000, ' '))},
        CasRefus{"TropProfond", "",
                 EnveloppeEssai("<ns:Noter><ATous>" + Imbrique(20) + "</ATous></ns:Noter>")}),
    [](const ::testing::TestParamInfo<CasRefus>& AInfo) { return std::string(AInfo.param.Nom); });

TEST(InvocateurSoapEnregistrement, RefusesAnInterfaceNamingAnUnknownType) {
  TInvocateurSoap invocateur(essai::KNamespaceEssai, essai::KPrefixeEssai);
  TInterfaceSoap interface = essai::InterfaceSoapEssai();
  // One bad type name is enough to refuse the whole interface: the check of Interfaces() below
  // expects nothing of it to stay registered.
  interface.Operations[0].TypeResultat = "TInconnu";
  EXPECT_THROW(invocateur.Enregistrer(interface), Exception);
  EXPECT_TRUE(invocateur.Interfaces().empty());
}

}  // namespace
}  // namespace calvane
