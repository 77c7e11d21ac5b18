/*
 * Keeps the WSDL document of the ICvSvcWPage service as one constant text built into the program.
 * The text can be read directly as a view, or registered as a raw-data resource of a module to be
 * found by name. Both ways give the same bytes, with the markers in braces still unfilled.
 */
#include "http/ent/DocumentWSDLSvcW.h"

namespace calvane {

namespace {

// The XML declaration has to be the very first characters, so no line break may slip in after the
// opening parenthesis. The WSDL delimiter lets the text hold quotes and parentheses freely. The
// three operations share one request and one reply message, so a change to a part touches them
// all. An operation's name appears in the portType, in the binding and at the end of its
// soapAction, and the three must agree. The ns1 prefix must stay equal to the schema's
// targetNamespace, or the type of AMarquageXITI no longer resolves.
constexpr std::string_view KDocument = R"WSDL(<?xml version="1.0" encoding="utf-8"?>
<!-- Calvane - (c) {DateCopyright} -->
<definitions xmlns="http://schemas.xmlsoap.org/wsdl/" xmlns:xs="http://www.w3.org/2001/XMLSchema" name="ICvSvcWPageservice" targetNamespace="urn:CvSvcWDonnees-PortPage" xmlns:tns="urn:CvSvcWDonnees-PortPage" xmlns:soap="http://schemas.xmlsoap.org/wsdl/soap/" xmlns:soapenc="http://schemas.xmlsoap.org/soap/encoding/" xmlns:ns1="urn:CvSvcWDonnees">
  <types>
    <xs:schema targetNamespace="urn:CvSvcWDonnees" xmlns="urn:CvSvcWDonnees">
      <xs:complexType name="TParametresMarquageXITI">
        <xs:sequence>
          <xs:element name="ID_COLLECTIVITE" type="xs:int"/>
          <xs:element name="ID_PROJET" type="xs:int"/>
          <xs:element name="ID_ETAB" type="xs:int"/>
          <xs:element name="ID_PLATEFORME" type="xs:int"/>
          <xs:element name="ID_PERSO" type="xs:string"/>
          <xs:element name="ID_PROFIL" type="xs:int"/>
        </xs:sequence>
      </xs:complexType>
    </xs:schema>
  </types>
  <message name="GetPremierePageRequete">
    <part name="AIdentifiant" type="xs:string"/>
    <part name="AMarquageXITI" type="ns1:TParametresMarquageXITI"/>
  </message>
  <message name="GetPremierePageReponse">
    <part name="return" type="xs:string"/>
  </message>
  <portType name="ICvSvcWPage">
    <operation name="GetPremierePageProfesseur">
      <input message="tns:GetPremierePageRequete"/>
      <output message="tns:GetPremierePageReponse"/>
    </operation>
    <operation name="GetPremierePageParent">
      <input message="tns:GetPremierePageRequete"/>
      <output message="tns:GetPremierePageReponse"/>
    </operation>
    <operation name="GetPremierePageEleve">
      <input message="tns:GetPremierePageRequete"/>
      <output message="tns:GetPremierePageReponse"/>
    </operation>
  </portType>
  <binding name="ICvSvcWPagebinding" type="tns:ICvSvcWPage">
    <soap:binding style="rpc" transport="http://schemas.xmlsoap.org/soap/http"/>
    <operation name="GetPremierePageProfesseur">
      <soap:operation soapAction="urn:CvSvcWDonnees-PortPage#GetPremierePageProfesseur" style="rpc"/>
      <input><soap:body use="encoded" encodingStyle="http://schemas.xmlsoap.org/soap/encoding/" namespace="urn:CvSvcWDonnees-PortPage"/></input>
      <output><soap:body use="encoded" encodingStyle="http://schemas.xmlsoap.org/soap/encoding/" namespace="urn:CvSvcWDonnees-PortPage"/></output>
    </operation>
    <operation name="GetPremierePageParent">
      <soap:operation soapAction="urn:CvSvcWDonnees-PortPage#GetPremierePageParent" style="rpc"/>
      <input><soap:body use="encoded" encodingStyle="http://schemas.xmlsoap.org/soap/encoding/" namespace="urn:CvSvcWDonnees-PortPage"/></input>
      <output><soap:body use="encoded" encodingStyle="http://schemas.xmlsoap.org/soap/encoding/" namespace="urn:CvSvcWDonnees-PortPage"/></output>
    </operation>
    <operation name="GetPremierePageEleve">
      <soap:operation soapAction="urn:CvSvcWDonnees-PortPage#GetPremierePageEleve" style="rpc"/>
      <input><soap:body use="encoded" encodingStyle="http://schemas.xmlsoap.org/soap/encoding/" namespace="urn:CvSvcWDonnees-PortPage"/></input>
      <output><soap:body use="encoded" encodingStyle="http://schemas.xmlsoap.org/soap/encoding/" namespace="urn:CvSvcWDonnees-PortPage"/></output>
    </operation>
  </binding>
  <service name="ICvSvcWPageservice">
    <port name="ICvSvcWPagePort" binding="tns:ICvSvcWPagebinding">
      <soap:address location="http://{RequestHost}/ICvSvcWPage"/>
    </port>
  </service>
</definitions>
)WSDL";

}  // namespace

// The view points at a literal that lives as long as the program, so callers may keep it. It still
// holds "{RequestHost}" and "{DateCopyright}" as written.
std::string_view DocumentWSDLSvcW() {
  return KDocument;
}

// Must run before the resource is looked up by name in that module. The constant outlives the
// registration, so no buffer has to be kept for it.
void EnregistrerDocumentWSDLSvcW(TypeModule AModule) {
  TRessources::AjouterDonneesBrutes(AModule, KRessourceWSDLSvcW, KDocument, true);
}

}  // namespace calvane
