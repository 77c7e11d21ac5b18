#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace calvane {

// MIME types: main types, their sub-types and the file extensions of each.
class TTypesMIME {
 public:
  class TSousTypeMIME {
   public:
    TSousTypeMIME(std::string ANom, std::vector<std::string> AExtensions)
        : FNom(std::move(ANom)), FExtensions(std::move(AExtensions)) {}
    // Case ignored; the extension without its dot.
    bool ContientLExtension(std::string_view AExtension) const;
    const std::string& Nom() const { return FNom; }

   private:
    std::string FNom;
    std::vector<std::string> FExtensions;
  };

  class TTypeMIMEPrincipal {
   public:
    TTypeMIMEPrincipal(std::string ANom, std::vector<TSousTypeMIME> ASousTypes)
        : FNom(std::move(ANom)), FSousTypes(std::move(ASousTypes)) {}
    void AjouterSousType(TSousTypeMIME ASousType) { FSousTypes.push_back(std::move(ASousType)); }
    const TSousTypeMIME* SousTypeDeLExtension(std::string_view AExtension) const;
    const std::string& Nom() const { return FNom; }

   private:
    std::string FNom;
    std::vector<TSousTypeMIME> FSousTypes;
  };

  explicit TTypesMIME(std::vector<TTypeMIMEPrincipal> ATypes = {})
      : FTypesMIME(std::move(ATypes)) {}
  void AjouterTypeMIME(TTypeMIMEPrincipal AType) { FTypesMIME.push_back(std::move(AType)); }
  bool GetTypeEtSousTypeMIMEPourLExtension(std::string_view AExtension, std::string& AType,
                                           std::string& ASousType) const;
  // "type/sous-type", or application/binary for an unknown extension.
  std::string StrMIMEPourLExtension(std::string_view AExtension) const;

  static std::string C_ApplicationMsWord() { return "application/msword"; }
  static std::string C_ApplicationPdf() { return "application/pdf"; }
  static std::string C_ApplicationMsExcel() { return "application/vnd.ms-excel"; }
  static std::string C_ApplicationMsPowerPoint() { return "application/vnd.ms-powerpoint"; }
  static std::string C_ApplicationJavascript() { return "application/x-javascript"; }
  static std::string C_ApplicationGadget() { return "application/x-windows-gadget"; }
  static std::string C_ApplicationJSON() { return "application/json"; }
  static std::string C_ApplicationBinary() { return "application/binary"; }
  static std::string C_ImageBmp() { return "image/bmp"; }
  static std::string C_ImageGif() { return "image/gif"; }
  static std::string C_ImageTiff() { return "image/tiff"; }
  static std::string C_ImagePng() { return "image/png"; }
  static std::string C_ImageXIcon() { return "image/ico"; }
  static std::string C_TexteCss() { return "text/css"; }
  static std::string C_TexteHtml() { return "text/html"; }
  static std::string C_TextePlain() { return "text/plain"; }

 private:
  std::vector<TTypeMIMEPrincipal> FTypesMIME;
};

// The system's table, built on first use, read-only afterwards.
class TTypesMIMECourants : public TTypesMIME {
 public:
  static std::string StrMIMEPourLExtension(std::string_view AExtension);
  static const TTypesMIMECourants& Instance();

 private:
  TTypesMIMECourants();
};

}  // namespace calvane
