/*
 * Builds the WSDL text by walking the invoker's registered interfaces and appending to one string:
 * types first, then messages, port types, bindings and the service. The sections refer to each
 * other by names built from the same pieces (Requete, Reponse or Binding plus an operation or
 * interface name), so a change to such a name must be made at both ends. The root element declares
 * the xs, soap, soapenc and ns1 prefixes that the later sections rely on. Names taken from the
 * descriptions pass through Attr because they land inside attribute values.
 */
#include "http/soap/GenerateurWsdl.h"

#include "http/soap/InvocateurSoap.h"

namespace calvane {

namespace {

// A scalar type is qualified with the XML Schema prefix, any other with the target namespace's: a
// class TPoint gives "ns1:TPoint". Nothing is looked up here, since Enregistrer has already
// refused types that it does not know.
std::string TypeQualifie(std::string_view AType) {
  return (EstTypeScalaireSoap(AType) ? "xs:" : "ns1:") + std::string(AType);
}

std::string Attr(std::string_view ATexte) {
  return EchapperTexteSoap(ATexte, true);
}

// Inside the schema the default namespace becomes XML Schema's, while the prefixes declared on the
// root element stay in scope. The function must therefore be called after the root's opening tag
// is written.
void EcrireTypes(std::string& AWsdl, const TInvocateurSoap& AInvocateur) {
  AWsdl += "  <types>\r\n    <xs:schema targetNamespace=\"" + Attr(AInvocateur.NamespaceTypes()) +
           "\" xmlns=\"http://www.w3.org/2001/XMLSchema\">\r\n";
  for (const TInterfaceSoap& interface : AInvocateur.Interfaces()) {
    for (const TEnumerationSoap& enumeration : interface.Enumerations) {
      AWsdl += "      <xs:simpleType name=\"" + Attr(enumeration.Nom) +
               "\">\r\n        <xs:restriction base=\"xs:string\">\r\n";
      for (const std::string& valeur : enumeration.Valeurs)
        AWsdl += "          <xs:enumeration value=\"" + Attr(valeur) + "\"/>\r\n";
      AWsdl += "        </xs:restriction>\r\n      </xs:simpleType>\r\n";
    }
    // xs:all lets the members of a class appear in any order, each at most once.
    for (const TClasseSoap& classe : interface.Classes) {
      AWsdl += "      <xs:complexType name=\"" + Attr(classe.Nom) + "\">\r\n        <xs:all>\r\n";
      for (const TProprieteSoap& propriete : classe.Proprietes)
        AWsdl += "          <xs:element name=\"" + Attr(propriete.Nom) + "\" type=\"" +
                 Attr(TypeQualifie(propriete.Type)) + "\"/>\r\n";
      AWsdl += "        </xs:all>\r\n      </xs:complexType>\r\n";
    }
    // An array is a restriction of soapenc:Array whose element type is carried by the arrayType
    // attribute: elements of class TPoint give "ns1:TPoint[]". That attribute belongs to the WSDL
    // namespace, and a default namespace does not apply to attributes, hence the local n1 prefix.
    for (const TTableauSoap& tableau : interface.Tableaux)
      AWsdl += "      <xs:complexType name=\"" + Attr(tableau.Nom) +
               "\">\r\n        <xs:complexContent>\r\n"
               "          <xs:restriction base=\"soapenc:Array\">\r\n"
               "            <xs:sequence/>\r\n"
               "            <xs:attribute ref=\"soapenc:arrayType\" n1:arrayType=\"" +
               Attr(TypeQualifie(tableau.TypeElement)) +
               "[]\" xmlns:n1=\"http://schemas.xmlsoap.org/wsdl/\"/>\r\n"
               "          </xs:restriction>\r\n        </xs:complexContent>\r\n"
               "      </xs:complexType>\r\n";
  }
  AWsdl += "    </xs:schema>\r\n  </types>\r\n";
}

}  // namespace

std::string GenererWsdl(const TInvocateurSoap& AInvocateur, std::string_view ANom) {
  // targetNamespace and ns1 must hold the same value, because types, messages, port types and
  // bindings are defined under the first and referred to through the second.
  std::string wsdl = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\r\n<definitions name=\"" +
                     Attr(ANom) + "\" targetNamespace=\"" + Attr(AInvocateur.NamespaceTypes()) +
                     "\" xmlns=\"http://schemas.xmlsoap.org/wsdl/\""
                     " xmlns:xs=\"http://www.w3.org/2001/XMLSchema\""
                     " xmlns:soap=\"http://schemas.xmlsoap.org/wsdl/soap/\""
                     " xmlns:soapenc=\"http://schemas.xmlsoap.org/soap/encoding/\""
                     " xmlns:ns1=\"" +
                     Attr(AInvocateur.NamespaceTypes()) + "\">\r\n";
  EcrireTypes(wsdl, AInvocateur);
  for (const TInterfaceSoap& interface : AInvocateur.Interfaces())
    for (const TOperationSoap& operation : interface.Operations) {
      wsdl += "  <message name=\"Requete" + Attr(operation.Nom) + "\">\r\n";
      // Input parameters go in the request message and output parameters in the response, so a
      // parameter appears in one of them.
      for (const TParametreSoap& parametre : operation.Parametres)
        if (!parametre.Sortie)
          wsdl += "    <part name=\"" + Attr(parametre.Nom) + "\" type=\"" +
                  Attr(TypeQualifie(parametre.Type)) + "\"/>\r\n";
      wsdl += "  </message>\r\n  <message name=\"Reponse" + Attr(operation.Nom) + "\">\r\n";
      // An operation without a result type gets no "return" part; the name and its place before
      // the output parameters match what Distribuer writes.
      if (!operation.TypeResultat.empty())
        wsdl += "    <part name=\"return\" type=\"" + Attr(TypeQualifie(operation.TypeResultat)) +
                "\"/>\r\n";
      for (const TParametreSoap& parametre : operation.Parametres)
        if (parametre.Sortie)
          wsdl += "    <part name=\"" + Attr(parametre.Nom) + "\" type=\"" +
                  Attr(TypeQualifie(parametre.Type)) + "\"/>\r\n";
      wsdl += "  </message>\r\n";
    }
  for (const TInterfaceSoap& interface : AInvocateur.Interfaces()) {
    wsdl += "  <portType name=\"" + Attr(interface.Nom) + "\">\r\n";
    for (const TOperationSoap& operation : interface.Operations)
      wsdl += "    <operation name=\"" + Attr(operation.Nom) +
              "\">\r\n      <input message=\"ns1:Requete" + Attr(operation.Nom) +
              "\"/>\r\n      <output message=\"ns1:Reponse" + Attr(operation.Nom) +
              "\"/>\r\n    </operation>\r\n";
    wsdl += "  </portType>\r\n";
  }
  for (const TInterfaceSoap& interface : AInvocateur.Interfaces()) {
    // Already escaped here, so it is inserted as is below; a second pass would turn "&amp;" into
    // "&amp;amp;".
    const std::string espace = Attr(AInvocateur.NamespaceInterface(interface));
    const std::string corps =
        "<soap:body use=\"encoded\" encodingStyle=\"http://schemas.xmlsoap.org/soap/encoding/\" "
        "namespace=\"" +
        espace + "\"/>";
    wsdl += "  <binding name=\"Binding" + Attr(interface.NomCourt()) +
            "\" type=\"ns1:" + Attr(interface.Nom) +
            "\">\r\n    <soap:binding style=\"rpc\" "
            "transport=\"http://schemas.xmlsoap.org/soap/http\"/>\r\n";
    // The soapAction is the interface's namespace, "#" and the operation name, the form that
    // Distribuer splits to find the interface.
    for (const TOperationSoap& operation : interface.Operations)
      wsdl += "    <operation name=\"" + Attr(operation.Nom) +
              "\">\r\n      <soap:operation soapAction=\"" + espace + "#" + Attr(operation.Nom) +
              "\" style=\"rpc\"/>\r\n      <input>" + corps + "</input>\r\n      <output>" + corps +
              "</output>\r\n    </operation>\r\n";
    wsdl += "  </binding>\r\n";
  }
  wsdl += "  <service name=\"" + Attr(ANom) + "\">\r\n";
  // Each port's path is the interface's short name after the host placeholder, which is still in
  // the returned text.
  for (const TInterfaceSoap& interface : AInvocateur.Interfaces())
    wsdl += "    <port name=\"Port" + Attr(interface.NomCourt()) + "\" binding=\"ns1:Binding" +
            Attr(interface.NomCourt()) + "\">\r\n      <soap:address location=\"http://" +
            std::string(KPlaceholderHoteWsdl) + "/" + Attr(interface.NomCourt()) +
            "\"/>\r\n    </port>\r\n";
  wsdl += "  </service>\r\n</definitions>\r\n";
  return wsdl;
}

}  // namespace calvane
