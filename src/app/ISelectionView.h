#pragma once

#include <string>

// What the edition class needs of the topic selection screen to lay out its topic buttons. The
// selection screen implements it; the calls apply to the buttons added after them.
class ISelectionView {
  public:
    virtual ~ISelectionView() = default;

    virtual void setButtonVSpace(double value) = 0;
    virtual void setButtonHeight(double value) = 0;
    virtual void setMainButtonWidth(double value) = 0;
    virtual void setSideButtonWidth(double value) = 0;
    virtual void setTitleFontSize(double value) = 0;
    virtual void setStarCountFontSize(double value) = 0;
    virtual void setButtonHSpace(double value) = 0;
    // One topic button on the next line; the screen derives the storage suffixes of the other game
    // kinds from the four given.
    virtual void addDialogButtonNextLine(const std::string& btnTitle, int trainerSuffix, int roveRozoSuffix,
                                         int dezuzazSuffix, int trickShotSuffix, double titleXAdjustment) = 0;
    // The same right of the last button.
    virtual void addDialogButtonRight(const std::string& btnTitle, int trainerSuffix, int roveRozoSuffix,
                                      int dezuzazSuffix, int trickShotSuffix, double titleXAdjustment) = 0;
    // Buttons without game kinds: their storage suffixes stay 0.
    virtual void addButtonNextLine(const std::string& btnTitle, bool withSlingImage,
                                   double titleXAdjustment) = 0;
    virtual void addButtonRight(const std::string& btnTitle, bool withSlingImage, bool isMain,
                                double extraHSpace, double titleXAdjustment) = 0;
    // A main button on the next line and, right of it, a side button with the sling picture.
    virtual void addDoubleButtonNextLine(const std::string& btnTitle, double titleXAdjustment) = 0;
};
