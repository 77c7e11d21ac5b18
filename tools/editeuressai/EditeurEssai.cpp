// Stand-in of the publisher's account service, started by the tests on a free port.
//
//   calvane_editeur_essai --fichier-port F [--mode ok|faute|erreur] [--display TEXTE]
//                         [--idUser N] [--journal J] [--reponse-login TEXTE]
//
// Writes its port to F once it listens. A POST (a SOAP call of the account service) is
// answered by the mode: "ok" the operation's answer (createAccount: display and idUser;
// editAccount: display; authentificateAccount and getInfosAccountById: a user), "faute" a
// SOAP 1.1 fault with status 500, "faute200" the same fault with status 200, "erreur" status 503
// with a plain text. A POST to a path ending in "/login.ashx" (the sign-on endpoint) is answered
// the text of --reponse-login, status 200, in every mode but "erreur". GET /styles.xml serves the
// list of style sheets; GET /lent answers after 30 s; any other GET is 404. Every request (line,
// headers, body) is appended to J. Ends on SIGTERM.

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <mutex>
#include <string>
#include <thread>

namespace {

struct TReglages {
  std::string FichierPort;
  std::string Mode = "ok";
  std::string Display = "<form>formulaire</form>";
  std::string IdUser = "0";
  std::string Journal;
  std::string ReponseLogin =
      "<?xml version=\"1.0\" encoding=\"utf-8\"?><Reponse>https://editeur.test/manuel?a=1&amp;b=2"
      "</Reponse>";
};

TReglages GReglages;
std::mutex GVerrouJournal;

std::string EchapperXml(const std::string& ATexte) {
  std::string resultat;
  for (char c : ATexte) {
    switch (c) {
      case '<':
        resultat += "&lt;";
        break;
      case '>':
        resultat += "&gt;";
        break;
      case '&':
        resultat += "&amp;";
        break;
      case '"':
        resultat += "&quot;";
        break;
      default:
        resultat.push_back(c);
    }
  }
  return resultat;
}

void Envoyer(int ASocket, int AStatut, const std::string& ARaison, const std::string& AType,
             const std::string& ACorps) {
  std::string reponse = "HTTP/1.1 " + std::to_string(AStatut) + " " + ARaison +
                        "\r\nContent-Type: " + AType +
                        "\r\nContent-Length: " + std::to_string(ACorps.size()) +
                        "\r\nConnection: close\r\n\r\n" + ACorps;
  size_t envoye = 0;
  while (envoye < reponse.size()) {
    ssize_t n = send(ASocket, reponse.data() + envoye, reponse.size() - envoye, MSG_NOSIGNAL);
    if (n <= 0) return;
    envoye += static_cast<size_t>(n);
  }
}

// The text of the first element of that name in the body; empty when there is none.
std::string Element(const std::string& ACorps, const std::string& ANom) {
  size_t debut = ACorps.find("<" + ANom + ">");
  if (debut == std::string::npos) return {};
  debut += ANom.size() + 2;
  size_t fin = ACorps.find("</" + ANom + ">", debut);
  return fin == std::string::npos ? std::string() : ACorps.substr(debut, fin - debut);
}

// The operation that the SOAPAction names ("WSAccountManagement#op"), else createAccount.
std::string Operation(const std::string& AEntetes, const std::string& ACorps) {
  for (const char* operation : {"editAccount", "authentificateAccount", "getInfosAccountById"})
    if (AEntetes.find("#" + std::string(operation) + "\"") != std::string::npos ||
        ACorps.find("<" + std::string(operation) + "Parameters") != std::string::npos)
      return operation;
  return "createAccount";
}

std::string Utilisateur(const std::string& AId, const std::string& ALogin) {
  return "<user><id>" + AId + "</id><profil>ENS</profil><login>" + ALogin +
         "</login><password>x</password><civility>M.</civility><firstname>Jean</firstname>"
         "<lastname>Dupont</lastname><email>jean@ecole.test</email><etab>0750001A</etab>"
         "<etablissement><numEtab>0750001A</numEtab></etablissement><children>"
         "<item><id>7</id><firstname>Léa</firstname><sex>F</sex>"
         "<dateOfBirth>2012-03-04</dateOfBirth></item>"
         "<item><id>8</id><firstname>Tom</firstname><sex>M</sex>"
         "<dateOfBirth>2014-05-06</dateOfBirth></item></children>"
         "<authEns>1</authEns></user>";
}

// createAccount: the scripted display and idUser. editAccount: the scripted display,
// isUpdated 1. authentificateAccount: the user of that login, none for "inconnu".
// getInfosAccountById: the user of that identifier.
std::string Reponse(const std::string& AOperation, const std::string& ACorps) {
  std::string contenu;
  if (AOperation == "editAccount") {
    contenu = "<display>" + EchapperXml(GReglages.Display) + "</display><isUpdated>1</isUpdated>";
  } else if (AOperation == "authentificateAccount") {
    std::string login = Element(ACorps, "userLogin");
    if (login != "inconnu") contenu = Utilisateur("55", login);
  } else if (AOperation == "getInfosAccountById") {
    contenu = Utilisateur(Element(ACorps, "idUser"), "jdupont");
  } else {
    contenu = "<display>" + EchapperXml(GReglages.Display) + "</display><idUser>" +
              GReglages.IdUser + "</idUser>";
  }
  return "<ns1:" + AOperation + "Response>" + contenu + "</ns1:" + AOperation + "Response>";
}

size_t LongueurContenu(const std::string& AEntetes) {
  std::string minuscules = AEntetes;
  for (char& c : minuscules) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  size_t position = minuscules.find("\r\ncontent-length:");
  if (position == std::string::npos) return 0;
  return std::strtoul(minuscules.c_str() + position + 17, nullptr, 10);
}

void Servir(int ASocket) {
  std::string recu;
  char tampon[4096];
  size_t finEntetes = std::string::npos;
  while (finEntetes == std::string::npos && recu.size() < 1 << 20) {
    ssize_t n = recv(ASocket, tampon, sizeof(tampon), 0);
    if (n <= 0) break;
    recu.append(tampon, static_cast<size_t>(n));
    finEntetes = recu.find("\r\n\r\n");
  }
  if (finEntetes == std::string::npos) {
    close(ASocket);
    return;
  }
  std::string entetes = recu.substr(0, finEntetes);
  size_t attendu = std::min<size_t>(LongueurContenu(entetes), 1 << 24);
  std::string corps = recu.substr(finEntetes + 4);
  while (corps.size() < attendu) {
    ssize_t n = recv(ASocket, tampon, sizeof(tampon), 0);
    if (n <= 0) break;
    corps.append(tampon, static_cast<size_t>(n));
  }
  if (!GReglages.Journal.empty()) {
    std::lock_guard verrou(GVerrouJournal);
    std::ofstream journal(GReglages.Journal, std::ios::app | std::ios::binary);
    journal << entetes << "\r\n\r\n" << corps << "\r\n=====\r\n";
  }
  std::string ligne = entetes.substr(0, entetes.find("\r\n"));
  const bool login = ligne.find("/login.ashx ") != std::string::npos;
  if (ligne.starts_with("POST ") && login && GReglages.Mode != "erreur") {
    Envoyer(ASocket, 200, "OK", "text/xml; charset=utf-8", GReglages.ReponseLogin);
  } else if (ligne.starts_with("POST ")) {
    if (GReglages.Mode == "faute" || GReglages.Mode == "faute200") {
      const bool ok = GReglages.Mode == "faute200";
      Envoyer(ASocket, ok ? 200 : 500, ok ? "OK" : "Internal Server Error",
              "text/xml; charset=utf-8",
              "<?xml version=\"1.0\" encoding=\"UTF-8\"?>"
              "<SOAP-ENV:Envelope xmlns:SOAP-ENV=\"http://schemas.xmlsoap.org/soap/envelope/\">"
              "<SOAP-ENV:Body><SOAP-ENV:Fault><faultcode>SOAP-ENV:Server</faultcode>"
              "<faultstring>Compte refusé</faultstring></SOAP-ENV:Fault></SOAP-ENV:Body>"
              "</SOAP-ENV:Envelope>");
    } else if (GReglages.Mode == "erreur") {
      Envoyer(ASocket, 503, "Service Unavailable", "text/plain", "Service indisponible");
    } else {
      Envoyer(ASocket, 200, "OK", "text/xml; charset=utf-8",
              "<?xml version=\"1.0\" encoding=\"UTF-8\"?>"
              "<SOAP-ENV:Envelope xmlns:SOAP-ENV=\"http://schemas.xmlsoap.org/soap/envelope/\" "
              "xmlns:ns1=\"urn:editeur\"><SOAP-ENV:Body>" +
                  Reponse(Operation(entetes, corps), corps) +
                  "</SOAP-ENV:Body></SOAP-ENV:Envelope>");
    }
  } else if (ligne.starts_with("GET /styles.xml ")) {
    Envoyer(ASocket, 200, "OK", "text/xml",
            "<?xml version=\"1.0\" encoding=\"UTF-8\"?><styles>"
            "<url>https://editeur.test/a.css</url><url>https://editeur.test/b.css</url></styles>");
  } else if (ligne.starts_with("GET /lent ")) {
    std::this_thread::sleep_for(std::chrono::seconds(30));
    Envoyer(ASocket, 200, "OK", "text/plain", "lent");
  } else {
    Envoyer(ASocket, 404, "Not Found", "text/html", "<html>absent</html>");
  }
  close(ASocket);
}

}  // namespace

int main(int argc, char** argv) {
  for (int i = 1; i + 1 < argc; i += 2) {
    std::string nom = argv[i], valeur = argv[i + 1];
    if (nom == "--fichier-port")
      GReglages.FichierPort = valeur;
    else if (nom == "--mode")
      GReglages.Mode = valeur;
    else if (nom == "--display")
      GReglages.Display = valeur;
    else if (nom == "--idUser")
      GReglages.IdUser = valeur;
    else if (nom == "--journal")
      GReglages.Journal = valeur;
    else if (nom == "--reponse-login")
      GReglages.ReponseLogin = valeur;
  }
  int ecoute = socket(AF_INET, SOCK_STREAM, 0);
  int oui = 1;
  setsockopt(ecoute, SOL_SOCKET, SO_REUSEADDR, &oui, sizeof(oui));
  sockaddr_in adresse{};
  adresse.sin_family = AF_INET;
  adresse.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  adresse.sin_port = 0;
  if (bind(ecoute, reinterpret_cast<sockaddr*>(&adresse), sizeof(adresse)) != 0 ||
      listen(ecoute, 16) != 0) {
    std::perror("écoute");
    return 1;
  }
  socklen_t taille = sizeof(adresse);
  getsockname(ecoute, reinterpret_cast<sockaddr*>(&adresse), &taille);
  {
    std::string temporaire = GReglages.FichierPort + ".tmp";
    std::ofstream(temporaire) << ntohs(adresse.sin_port);
    std::rename(temporaire.c_str(), GReglages.FichierPort.c_str());
  }
  for (;;) {
    int client = accept(ecoute, nullptr, nullptr);
    if (client < 0) continue;
    std::thread(Servir, client).detach();
  }
}
