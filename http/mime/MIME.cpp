#include "http/mime/MIME.h"

#include "foundation/texte/CasseAscii.h"

namespace calvane {

bool TTypesMIME::TSousTypeMIME::ContientLExtension(std::string_view AExtension) const {
  for (const std::string& extension : FExtensions)
    if (EgalesSansCasseAscii(extension, AExtension)) return true;
  return false;
}

const TTypesMIME::TSousTypeMIME* TTypesMIME::TTypeMIMEPrincipal::SousTypeDeLExtension(
    std::string_view AExtension) const {
  for (const TSousTypeMIME& sousType : FSousTypes)
    if (sousType.ContientLExtension(AExtension)) return &sousType;
  return nullptr;
}

bool TTypesMIME::GetTypeEtSousTypeMIMEPourLExtension(std::string_view AExtension,
                                                     std::string& AType,
                                                     std::string& ASousType) const {
  if (AExtension.empty()) return false;
  for (const TTypeMIMEPrincipal& type : FTypesMIME)
    if (const TSousTypeMIME* sousType = type.SousTypeDeLExtension(AExtension)) {
      AType = type.Nom();
      ASousType = sousType->Nom();
      return true;
    }
  return false;
}

std::string TTypesMIME::StrMIMEPourLExtension(std::string_view AExtension) const {
  std::string type, sousType;
  if (GetTypeEtSousTypeMIMEPourLExtension(AExtension, type, sousType)) return type + "/" + sousType;
  return C_ApplicationBinary();
}

TTypesMIMECourants::TTypesMIMECourants()
    : TTypesMIME({
          {"application",
           {{"msword", {"doc", "dot"}},
            {"octet-stream", {"bin", "class", "exe"}},
            {"pdf", {"pdf"}},
            {"vnd.ms-excel", {"xla", "xlc", "xlm", "xls", "xlt", "xlw"}},
            {"vnd.ms-powerpoint", {"pot", "pps", "ppt"}},
            {"x-compress", {"z"}},
            {"x-compressed", {"tgz"}},
            {"x-gtar", {"gtar"}},
            {"x-windows-gadget", {"gadget"}},
            {"x-gzip", {"gz"}},
            {"x-javascript", {"js"}},
            {"x-shockwave-flash", {"swf"}},
            {"x-tar", {"tar"}},
            {"zip", {"zip"}},
            {"json", {"json"}},
            {"vnd.wap.wmlc", {"wmlc"}},
            {"vnd.wap.wmlscriptc", {"wmlscriptc"}}}},
          {"audio",
           {{"basic", {"au", "snd"}},
            {"mid", {"mid", "rmi"}},
            {"mpeg", {"mp3"}},
            {"x-aiff", {"aif", "aifc", "aiff"}},
            {"x-mpegurl", {"m3u"}},
            {"x-pn-realaudio", {"ra", "ram"}},
            {"x-wav", {"wav"}}}},
          {"image",
           {{"bmp", {"bmp", "cur"}},
            {"gif", {"gif"}},
            {"jpeg", {"jpe", "jpeg", "jpg"}},
            {"pipeg", {"jfif"}},
            {"tiff", {"tif", "tiff"}},
            {"png", {"png"}},
            {"ico", {"ico"}}}},
          {"text",
           {{"css", {"css"}},
            {"html", {"htm", "html"}},
            {"plain", {"txt"}},
            {"vnd.wap.wml", {"wml"}},
            {"vnd.wap.wmlscript", {"wmlscript"}}}},
          {"video",
           {{"mpeg", {"mpeg"}},
            {"quicktime", {"quicktime"}},
            {"x-msvideo", {"x-msvideo"}},
            {"x-sgi-movie", {"x-sgi-movie"}}}},
      }) {}

const TTypesMIMECourants& TTypesMIMECourants::Instance() {
  static const TTypesMIMECourants instance;
  return instance;
}

std::string TTypesMIMECourants::StrMIMEPourLExtension(std::string_view AExtension) {
  return Instance().TTypesMIME::StrMIMEPourLExtension(AExtension);
}

}  // namespace calvane
