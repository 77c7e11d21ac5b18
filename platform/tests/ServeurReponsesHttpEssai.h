#pragma once

#include <boost/asio.hpp>
#include <string>
#include <thread>
#include <vector>

namespace calvane {

// A peer's HTTP server on a free port of the loopback, on a thread of its own: it answers the
// requests in turn with the bodies given (status 200, XML), one request a body, then stops.
class TServeurReponsesHttpEssai {
 public:
  explicit TServeurReponsesHttpEssai(std::vector<std::string> ACorps)
      : FCorps(std::move(ACorps)),
        FAccepteur(FContexte, tcp::endpoint(boost::asio::ip::address_v4::loopback(), 0)),
        FFil([this] { Servir(); }) {}
  // A connection of its own ends the wait of a server that was asked less than it could answer.
  ~TServeurReponsesHttpEssai() {
    boost::system::error_code ignore;
    tcp::socket reveil(FContexte);
    reveil.connect(FAccepteur.local_endpoint(), ignore);
    reveil.close(ignore);
    FFil.join();
  }
  // "http://127.0.0.1:port".
  std::string Url() const {
    return "http://127.0.0.1:" + std::to_string(FAccepteur.local_endpoint().port());
  }

 private:
  using tcp = boost::asio::ip::tcp;

  void Servir() {
    try {
      for (const std::string& corps : FCorps) Repondre(corps);
    } catch (const std::exception&) {
    }
  }

  void Repondre(const std::string& ACorps) {
    tcp::socket socket = FAccepteur.accept();
    boost::asio::streambuf tampon;
    boost::asio::read_until(socket, tampon, "\r\n\r\n");
    boost::asio::write(socket, boost::asio::buffer("HTTP/1.1 200 OK\r\nContent-Type: text/xml\r\n"
                                                   "Content-Length: " +
                                                   std::to_string(ACorps.size()) +
                                                   "\r\nConnection: close\r\n\r\n" + ACorps));
  }

  const std::vector<std::string> FCorps;
  boost::asio::io_context FContexte;
  tcp::acceptor FAccepteur;
  std::thread FFil;
};

}  // namespace calvane
