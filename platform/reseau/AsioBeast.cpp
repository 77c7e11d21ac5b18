// The compiled parts of Boost.Asio (with its TLS layer) and of Boost.Beast, built
// once for the whole program. Every unit sees their headers with
// BOOST_ASIO_SEPARATE_COMPILATION and BOOST_BEAST_SEPARATE_COMPILATION, which
// platform/CMakeLists.txt gives to this folder and its tests (no other unit includes them), so
// that the other units only declare what this one defines.
#include <boost/asio/impl/src.hpp>
#include <boost/asio/ssl/impl/src.hpp>
#include <boost/beast/src.hpp>
