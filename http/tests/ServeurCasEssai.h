#pragma once

#include <boost/asio.hpp>
#include <string>
#include <thread>
#include <vector>

namespace calvane {

// A CAS server on a free port of the loopback that answers the validations (CAS 2.0) in turn,
// one a user given: that user is signed on, an empty one gets the refusal of an invalid ticket.
class TServeurCasEssai {
 public:
  explicit TServeurCasEssai(std::vector<std::string> AUtilisateurs)
      : FUtilisateurs(std::move(AUtilisateurs)),
        FAccepteur(FContexte, tcp::endpoint(boost::asio::ip::address_v4::loopback(), 0)),
        FFil([this] { Servir(); }) {}
  // A connection of its own ends the wait of a server that nobody asked.
  ~TServeurCasEssai() {
    boost::system::error_code ignore;
    tcp::socket reveil(FContexte);
    reveil.connect(FAccepteur.local_endpoint(), ignore);
    reveil.close(ignore);
    FFil.join();
  }
  std::string Url() const {
    return "http://127.0.0.1:" + std::to_string(FAccepteur.local_endpoint().port()) + "/cas";
  }

 private:
  using tcp = boost::asio::ip::tcp;

  void Servir() {
    try {
      for (const std::string& utilisateur : FUtilisateurs) Repondre(utilisateur);
    } catch (const std::exception&) {
    }
  }

  void Repondre(const std::string& AUtilisateur) {
    tcp::socket socket = FAccepteur.accept();
    boost::asio::streambuf tampon;
    boost::asio::read_until(socket, tampon, "\r\n\r\n");
    const std::string resultat =
        AUtilisateur.empty()
            ? "<cas:authenticationFailure code=\"INVALID_TICKET\">Ticket ST-1 inconnu"
              "</cas:authenticationFailure>"
            : "<cas:authenticationSuccess><cas:user>" + AUtilisateur +
                  "</cas:user></cas:authenticationSuccess>";
    const std::string corps = "<cas:serviceResponse xmlns:cas=\"http://www.yale.edu/tp/cas\">" +
                              resultat + "</cas:serviceResponse>";
    boost::asio::write(socket, boost::asio::buffer("HTTP/1.1 200 OK\r\nContent-Type: text/xml\r\n"
                                                   "Content-Length: " +
                                                   std::to_string(corps.size()) +
                                                   "\r\nConnection: close\r\n\r\n" + corps));
  }

  const std::vector<std::string> FUtilisateurs;
  boost::asio::io_context FContexte;
  tcp::acceptor FAccepteur;
  std::thread FFil;
};

}  // namespace calvane
