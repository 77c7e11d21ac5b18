/*
 * Checks the lookup of a MIME type from a file extension, in the built-in table and in one the
 * test fills itself. Both ignore case and fall back to application/binary.
 */
#include <gtest/gtest.h>

#include "http/mime/MIME.h"

namespace calvane {
namespace {

TEST(TypesMIMETest, LooksUpTheExtensionInTableOrder) {
  struct {
    const char* Extension;
    const char* Attendu;
  } cas[] = {{"JPG", "image/jpeg"},
             {"mp3", "audio/mpeg"},
             {"mpeg", "video/mpeg"},
             {"ram", "audio/x-pn-realaudio"},
             {"snd", "audio/basic"},
             {"ico", "image/ico"},
             {"js", "application/x-javascript"},
             {"", "application/binary"},
             {"inconnu", "application/binary"}};
  for (const auto& c : cas)
    EXPECT_EQ(TTypesMIMECourants::StrMIMEPourLExtension(c.Extension), c.Attendu) << c.Extension;
  EXPECT_EQ(TTypesMIME::C_ImageXIcon(), TTypesMIMECourants::StrMIMEPourLExtension("ico"));
}

TEST(TypesMIMETest, OwnTableAppendsTypesAndSubTypes) {
  TTypesMIME types;
  TTypesMIME::TTypeMIMEPrincipal texte("text", {});
  // The subtype is added before the main type is handed to the table; the result joins both names
  // as text/csv.
  texte.AjouterSousType({"csv", {"csv"}});
  types.AjouterTypeMIME(texte);
  EXPECT_EQ(types.StrMIMEPourLExtension("CSV"), "text/csv");
  // A table built this way starts empty, so even html is unknown to it.
  EXPECT_EQ(types.StrMIMEPourLExtension("html"), "application/binary");
}

}  // namespace
}  // namespace calvane
