/*
 * Gives each resource a fixed row and finds rows by exact text. The data sits in three separate
 * tables: the registry, searched by constant name with findAsset; the extra images, searched by
 * identifier with findExtraImage; and the fonts, which have no lookup and are reached by walking
 * their table. Neither lookup falls through to another table, so a caller has to know which one
 * holds its resource. Both return a pointer into constant data that lives as long as the program,
 * so it may be kept and must not be freed. AssetClass takes such a row and opens the file its path
 * names.
 */
#pragma once

// Every packaged resource of the game: its constant name, its resource identifier, its kind and the file,
// relative to the asset folder, that tools/assetgen writes for it. AssetFactory binds its constants from
// these tables and the asset generator walks them, so the two can never disagree about a file name.

#include <cstddef>
#include <string_view>

namespace assets {

// Tells a user of a row what the file holds, so that nobody has to guess it from the identifier or
// the file ending. The registry has rows of the first three kinds, with Data used by its last row
// alone; Font appears only in kFonts. AssetClass does not look at the kind when it creates an
// object, so its caller must choose the method that fits: newBitmap for an Image row, newSound for
// a Sound row, newBytes for Data. Being a scoped enum, it does not turn into a number by itself,
// and a row cannot be filled with a bare integer here.
enum class AssetKind { Image, Sound, Data, Font };

// A plain aggregate with no constructor, so the tables can be constant expressions, built without
// any code running at start-up. The rows are filled by position: name, id, kind, path. The kind
// between the strings catches a row that lacks one of the first two, because a string cannot
// become an AssetKind. Two strings swapped with each other still compile, however, and then show
// up only as a failed lookup or a missing file. A field added at the end would be zero in rows
// that do not give it, while one added in the middle shifts the values of every row.
struct AssetEntry {
    // The key of findAsset, compared letter by letter including case, so odd spellings such as
    // BirdTrjectory have to be kept on both sides. It must be unique within the registry: the
    // search stops at the first match, and a second row of the same name could never be found. It
    // also appears in the warnings for a missing image or data file. For registry images it is the
    // file stem too: ImgBtn_1_H is stored as images/ImgBtn_1_H.png, so renaming such a constant
    // means renaming its file if that pattern is to hold.
    const char* name; // the AssetFactory constant, spelled as the game spells it
    // The type is what follows the last underscore, since stems contain underscores themselves:
    // btn_start_d_n_d_png is the stem btn_start_d_n_d and the type png. This type need not be the
    // ending of the packaged file: trash_mp3 is stored as sounds/trash.wav. Nor is the identifier
    // a unique key in the registry, as d1_mp3 belongs to both DeSnd1 and EnSnd1, and a search by
    // it would stop at the German row. That is why findAsset goes by name. Among the extra images
    // the identifiers do differ, so findExtraImage can use them.
    const char* id;   // file stem and type joined by '_'; the spoken sets share identifiers
    // Has to agree with the real content of the file, not with the identifier's type. The spoken
    // word d1_mp3 and the picture d1_png differ in nothing but that ending, and their rows are
    // told apart by name and kind. Nothing in this header compares the kind with the ending of the
    // path, so a wrong value compiles without complaint.
    AssetKind kind;
    // Written out in each row because no single rule yields it. Registry images use the constant's
    // name (Img0W, with the identifier img_0_w_png, is images/Img0W.png), sounds use the
    // identifier's stem (SndTrash is sounds/trash.wav), and extra images use the stem as well
    // (images/custom_bg.png). The language folder is what separates the spoken sets:
    // sounds/de/d1.wav and sounds/en/d1.wav share one identifier. Spelling and case must match the
    // file exactly, or it is not found on a file system that tells case apart. AssetClass resolves
    // it for images and data and hands it on unchanged for sounds.
    const char* path; // relative to the asset folder
};

// The registry, one row per constant, in the game's own order.
inline constexpr AssetEntry kRegistry[] = {
    // Effect sounds.
    {"SndTrash", "trash_mp3", AssetKind::Sound, "sounds/trash.wav"},
    {"SndPoof", "poof_mp3", AssetKind::Sound, "sounds/poof.wav"},
    {"SndExplosion", "explosion_mp3", AssetKind::Sound, "sounds/explosion.wav"},
    {"SndWhoosh", "whoosh_mp3", AssetKind::Sound, "sounds/whoosh.wav"},
    {"SndClick", "click_mp3", AssetKind::Sound, "sounds/click.wav"},
    {"SndWon", "won_mp3", AssetKind::Sound, "sounds/won.wav"},
    {"SndLost", "lost_mp3", AssetKind::Sound, "sounds/lost.wav"},
    {"SndSplit", "split_mp3", AssetKind::Sound, "sounds/split.wav"},
    {"SndTimeWarpEnabled", "timeWarpEnabled_mp3", AssetKind::Sound, "sounds/timeWarpEnabled.wav"},
    {"SndTimeWarp", "timeWarp_mp3", AssetKind::Sound, "sounds/timeWarp.wav"},
    {"SndEndTimeWarp", "endTimeWarp_mp3", AssetKind::Sound, "sounds/endTimeWarp.wav"},
    {"SndPong", "pong_mp3", AssetKind::Sound, "sounds/pong.wav"},
    {"SndStar", "star_mp3", AssetKind::Sound, "sounds/star.wav"},
    {"SndSuccess", "success_mp3", AssetKind::Sound, "sounds/success.wav"},

    // Spoken words, German set.
    {"DeSnd1", "d1_mp3", AssetKind::Sound, "sounds/de/d1.wav"},
    {"DeSnd2", "d2_mp3", AssetKind::Sound, "sounds/de/d2.wav"},
    {"DeSnd3", "d3_mp3", AssetKind::Sound, "sounds/de/d3.wav"},
    {"DeSnd4", "d4_mp3", AssetKind::Sound, "sounds/de/d4.wav"},
    {"DeSnd5", "d5_mp3", AssetKind::Sound, "sounds/de/d5.wav"},
    {"DeSnd6", "d6_mp3", AssetKind::Sound, "sounds/de/d6.wav"},
    {"DeSnd7", "d7_mp3", AssetKind::Sound, "sounds/de/d7.wav"},
    {"DeSnd8", "d8_mp3", AssetKind::Sound, "sounds/de/d8.wav"},
    {"DeSnd9", "d9_mp3", AssetKind::Sound, "sounds/de/d9.wav"},
    {"DeSnd10", "d10_mp3", AssetKind::Sound, "sounds/de/d10.wav"},
    {"DeSndPlus", "plus_mp3", AssetKind::Sound, "sounds/de/plus.wav"},
    {"DeSndMinus", "minus_mp3", AssetKind::Sound, "sounds/de/minus.wav"},
    {"DeSndEquals", "gleich_mp3", AssetKind::Sound, "sounds/de/gleich.wav"},
    {"DeSndSuccess1", "gutgemacht_mp3", AssetKind::Sound, "sounds/de/gutgemacht.wav"},
    {"DeSndSuccess2", "klasse_mp3", AssetKind::Sound, "sounds/de/klasse.wav"},
    {"DeSndSuccess3", "spitze_mp3", AssetKind::Sound, "sounds/de/spitze.wav"},
    {"DeSndSuccess4", "super_mp3", AssetKind::Sound, "sounds/de/super.wav"},
    {"DeSndSuccess5", "dasstimmt_mp3", AssetKind::Sound, "sounds/de/dasstimmt.wav"},
    {"DeSndSuccess6", "ganaurichtig_mp3", AssetKind::Sound, "sounds/de/ganaurichtig.wav"},

    // Spoken words, English set: same identifiers, own folder.
    {"EnSnd1", "d1_mp3", AssetKind::Sound, "sounds/en/d1.wav"},
    {"EnSnd2", "d2_mp3", AssetKind::Sound, "sounds/en/d2.wav"},
    {"EnSnd3", "d3_mp3", AssetKind::Sound, "sounds/en/d3.wav"},
    {"EnSnd4", "d4_mp3", AssetKind::Sound, "sounds/en/d4.wav"},
    {"EnSnd5", "d5_mp3", AssetKind::Sound, "sounds/en/d5.wav"},
    {"EnSnd6", "d6_mp3", AssetKind::Sound, "sounds/en/d6.wav"},
    {"EnSnd7", "d7_mp3", AssetKind::Sound, "sounds/en/d7.wav"},
    {"EnSnd8", "d8_mp3", AssetKind::Sound, "sounds/en/d8.wav"},
    {"EnSnd9", "d9_mp3", AssetKind::Sound, "sounds/en/d9.wav"},
    {"EnSnd10", "d10_mp3", AssetKind::Sound, "sounds/en/d10.wav"},
    {"EnSndPlus", "plus_mp3", AssetKind::Sound, "sounds/en/plus.wav"},
    {"EnSndMinus", "minus_mp3", AssetKind::Sound, "sounds/en/minus.wav"},
    {"EnSndEquals", "gleich_mp3", AssetKind::Sound, "sounds/en/gleich.wav"},
    {"EnSndSuccess1", "gutgemacht_mp3", AssetKind::Sound, "sounds/en/gutgemacht.wav"},
    {"EnSndSuccess2", "klasse_mp3", AssetKind::Sound, "sounds/en/klasse.wav"},
    {"EnSndSuccess3", "spitze_mp3", AssetKind::Sound, "sounds/en/spitze.wav"},
    {"EnSndSuccess4", "super_mp3", AssetKind::Sound, "sounds/en/super.wav"},
    {"EnSndSuccess5", "dasstimmt_mp3", AssetKind::Sound, "sounds/en/dasstimmt.wav"},
    {"EnSndSuccess6", "ganaurichtig_mp3", AssetKind::Sound, "sounds/en/ganaurichtig.wav"},

    // Task glyphs.
    {"Img0", "img_0_png", AssetKind::Image, "images/Img0.png"},
    {"Img1", "img_1_png", AssetKind::Image, "images/Img1.png"},
    {"Img2", "img_2_png", AssetKind::Image, "images/Img2.png"},
    {"Img3", "img_3_png", AssetKind::Image, "images/Img3.png"},
    {"Img4", "img_4_png", AssetKind::Image, "images/Img4.png"},
    {"Img5", "img_5_png", AssetKind::Image, "images/Img5.png"},
    {"Img6", "img_6_png", AssetKind::Image, "images/Img6.png"},
    {"Img7", "img_7_png", AssetKind::Image, "images/Img7.png"},
    {"Img8", "img_8_png", AssetKind::Image, "images/Img8.png"},
    {"Img9", "img_9_png", AssetKind::Image, "images/Img9.png"},
    {"Img0W", "img_0_w_png", AssetKind::Image, "images/Img0W.png"},
    {"Img1W", "img_1_w_png", AssetKind::Image, "images/Img1W.png"},
    {"Img2W", "img_2_w_png", AssetKind::Image, "images/Img2W.png"},
    {"Img3W", "img_3_w_png", AssetKind::Image, "images/Img3W.png"},
    {"Img4W", "img_4_w_png", AssetKind::Image, "images/Img4W.png"},
    {"Img5W", "img_5_w_png", AssetKind::Image, "images/Img5W.png"},
    {"Img6W", "img_6_w_png", AssetKind::Image, "images/Img6W.png"},
    {"Img7W", "img_7_w_png", AssetKind::Image, "images/Img7W.png"},
    {"Img8W", "img_8_w_png", AssetKind::Image, "images/Img8W.png"},
    {"Img9W", "img_9_w_png", AssetKind::Image, "images/Img9W.png"},
    {"Img0R", "img_0_r_png", AssetKind::Image, "images/Img0R.png"},
    {"Img1R", "img_1_r_png", AssetKind::Image, "images/Img1R.png"},
    {"Img2R", "img_2_r_png", AssetKind::Image, "images/Img2R.png"},
    {"Img3R", "img_3_r_png", AssetKind::Image, "images/Img3R.png"},
    {"Img4R", "img_4_r_png", AssetKind::Image, "images/Img4R.png"},
    {"Img5R", "img_5_r_png", AssetKind::Image, "images/Img5R.png"},
    {"Img6R", "img_6_r_png", AssetKind::Image, "images/Img6R.png"},
    {"Img7R", "img_7_r_png", AssetKind::Image, "images/Img7R.png"},
    {"Img8R", "img_8_r_png", AssetKind::Image, "images/Img8R.png"},
    {"Img9R", "img_9_r_png", AssetKind::Image, "images/Img9R.png"},
    {"ImgFractionSeparator", "img_line_png", AssetKind::Image, "images/ImgFractionSeparator.png"},
    {"ImgFractionSeparatorRed", "img_line_red_png", AssetKind::Image, "images/ImgFractionSeparatorRed.png"},
    {"ImgFractionSeparatorGreen", "img_line_green_png", AssetKind::Image,
     "images/ImgFractionSeparatorGreen.png"},
    {"ImgComma", "comma_png", AssetKind::Image, "images/ImgComma.png"},
    {"ImgCommaRed", "comma_red_png", AssetKind::Image, "images/ImgCommaRed.png"},
    {"ImgCommaGreen", "comma_green_png", AssetKind::Image, "images/ImgCommaGreen.png"},
    {"ImgDot", "dot_png", AssetKind::Image, "images/ImgDot.png"},
    {"ImgDotRed", "dot_red_png", AssetKind::Image, "images/ImgDotRed.png"},
    {"ImgDotGreen", "dot_green_png", AssetKind::Image, "images/ImgDotGreen.png"},
    {"ImgPlus", "img_plus_png", AssetKind::Image, "images/ImgPlus.png"},
    {"ImgMinus", "img_minus_png", AssetKind::Image, "images/ImgMinus.png"},
    {"ImgMinusRed", "img_minus_red_png", AssetKind::Image, "images/ImgMinusRed.png"},
    {"ImgMinusGreen", "img_minus_green_png", AssetKind::Image, "images/ImgMinusGreen.png"},
    {"ImgBracketLeft", "bracket_L_png", AssetKind::Image, "images/ImgBracketLeft.png"},
    {"ImgBracketRight", "bracket_R_png", AssetKind::Image, "images/ImgBracketRight.png"},
    {"ImgMultiply", "img_multiply_png", AssetKind::Image, "images/ImgMultiply.png"},
    {"ImgDivide", "img_divide_png", AssetKind::Image, "images/ImgDivide.png"},
    {"ImgMultiplyEN", "img_multiply_en_png", AssetKind::Image, "images/ImgMultiplyEN.png"},
    {"ImgDivideEN", "img_divide_en_png", AssetKind::Image, "images/ImgDivideEN.png"},
    {"ImgEquals", "img_equals_png", AssetKind::Image, "images/ImgEquals.png"},
    {"ImgQuestion", "img_question_png", AssetKind::Image, "images/ImgQuestion.png"},

    // Level screen and level buttons.
    {"ImgBtn_BackToSelection", "btnBackToSelection_png", AssetKind::Image,
     "images/ImgBtn_BackToSelection.png"},
    {"ImgBtn_Info", "btn_info_png", AssetKind::Image, "images/ImgBtn_Info.png"},
    {"ImgBtn_1", "btn_1_png", AssetKind::Image, "images/ImgBtn_1.png"},
    {"ImgBtn_2", "btn_2_png", AssetKind::Image, "images/ImgBtn_2.png"},
    {"ImgBtn_3", "btn_3_png", AssetKind::Image, "images/ImgBtn_3.png"},
    {"ImgBtn_4", "btn_4_png", AssetKind::Image, "images/ImgBtn_4.png"},
    {"ImgBtn_5", "btn_5_png", AssetKind::Image, "images/ImgBtn_5.png"},
    {"ImgBtn_6", "btn_6_png", AssetKind::Image, "images/ImgBtn_6.png"},
    {"ImgBtn_7", "btn_7_png", AssetKind::Image, "images/ImgBtn_7.png"},
    {"ImgBtn_8", "btn_8_png", AssetKind::Image, "images/ImgBtn_8.png"},
    {"ImgBtn_9", "btn_9_png", AssetKind::Image, "images/ImgBtn_9.png"},
    {"ImgBtn_10", "btn_10_png", AssetKind::Image, "images/ImgBtn_10.png"},
    {"ImgBtn_11", "btn_11_png", AssetKind::Image, "images/ImgBtn_11.png"},
    {"ImgBtn_12", "btn_12_png", AssetKind::Image, "images/ImgBtn_12.png"},
    {"ImgBtn_13", "btn_13_png", AssetKind::Image, "images/ImgBtn_13.png"},
    {"ImgBtn_14", "btn_14_png", AssetKind::Image, "images/ImgBtn_14.png"},
    {"ImgBtn_1_H", "btn_1_h_png", AssetKind::Image, "images/ImgBtn_1_H.png"},
    {"ImgBtn_2_H", "btn_2_h_png", AssetKind::Image, "images/ImgBtn_2_H.png"},
    {"ImgBtn_3_H", "btn_3_h_png", AssetKind::Image, "images/ImgBtn_3_H.png"},
    {"ImgBtn_4_H", "btn_4_h_png", AssetKind::Image, "images/ImgBtn_4_H.png"},
    {"ImgBtn_5_H", "btn_5_h_png", AssetKind::Image, "images/ImgBtn_5_H.png"},
    {"ImgBtn_6_H", "btn_6_h_png", AssetKind::Image, "images/ImgBtn_6_H.png"},
    {"ImgBtn_7_H", "btn_7_h_png", AssetKind::Image, "images/ImgBtn_7_H.png"},
    {"ImgBtn_8_H", "btn_8_h_png", AssetKind::Image, "images/ImgBtn_8_H.png"},
    {"ImgBtn_9_H", "btn_9_h_png", AssetKind::Image, "images/ImgBtn_9_H.png"},
    {"ImgBtn_10_H", "btn_10_h_png", AssetKind::Image, "images/ImgBtn_10_H.png"},
    {"ImgBtn_11_H", "btn_11_h_png", AssetKind::Image, "images/ImgBtn_11_H.png"},
    {"ImgBtn_12_H", "btn_12_h_png", AssetKind::Image, "images/ImgBtn_12_H.png"},
    {"ImgBtn_13_H", "btn_13_h_png", AssetKind::Image, "images/ImgBtn_13_H.png"},
    {"ImgBtn_14_H", "btn_14_h_png", AssetKind::Image, "images/ImgBtn_14_H.png"},
    {"ImgBtn_2_Disabled", "btn_2_disabled_png", AssetKind::Image, "images/ImgBtn_2_Disabled.png"},
    {"ImgBtn_3_Disabled", "btn_3_disabled_png", AssetKind::Image, "images/ImgBtn_3_Disabled.png"},
    {"ImgBtn_4_Disabled", "btn_4_disabled_png", AssetKind::Image, "images/ImgBtn_4_Disabled.png"},
    {"ImgBtn_5_Disabled", "btn_5_disabled_png", AssetKind::Image, "images/ImgBtn_5_Disabled.png"},
    {"ImgBtn_6_Disabled", "btn_6_disabled_png", AssetKind::Image, "images/ImgBtn_6_Disabled.png"},
    {"ImgBtn_7_Disabled", "btn_7_disabled_png", AssetKind::Image, "images/ImgBtn_7_Disabled.png"},
    {"ImgBtn_8_Disabled", "btn_8_disabled_png", AssetKind::Image, "images/ImgBtn_8_Disabled.png"},
    {"ImgBtn_9_Disabled", "btn_9_disabled_png", AssetKind::Image, "images/ImgBtn_9_Disabled.png"},
    {"ImgBtn_10_Disabled", "btn_10_disabled_png", AssetKind::Image, "images/ImgBtn_10_Disabled.png"},
    {"ImgBtn_11_Disabled", "btn_11_disabled_png", AssetKind::Image, "images/ImgBtn_11_Disabled.png"},
    {"ImgBtn_12_Disabled", "btn_12_disabled_png", AssetKind::Image, "images/ImgBtn_12_Disabled.png"},
    {"ImgBtn_13_Disabled", "btn_13_disabled_png", AssetKind::Image, "images/ImgBtn_13_Disabled.png"},
    {"ImgBtn_14_Disabled", "btn_14_disabled_png", AssetKind::Image, "images/ImgBtn_14_Disabled.png"},
    {"ImgBtn_Star", "btn_star_png", AssetKind::Image, "images/ImgBtn_Star.png"},
    {"ImgBtn_Star_H", "btn_star_h_png", AssetKind::Image, "images/ImgBtn_Star_H.png"},
    {"ImgBtn_Star_Empty", "btn_star_empty_png", AssetKind::Image, "images/ImgBtn_Star_Empty.png"},
    {"ImgBtn_Star_Empty_H", "btn_star_empty_h_png", AssetKind::Image, "images/ImgBtn_Star_Empty_H.png"},
    {"ImgBtn_Star_Disabled", "btn_star_disabled_png", AssetKind::Image, "images/ImgBtn_Star_Disabled.png"},
    {"ImgBtn_Background", "gameBtnBg_png", AssetKind::Image, "images/ImgBtn_Background.png"},
    {"ImgStars_0", "stars_0_png", AssetKind::Image, "images/ImgStars_0.png"},
    {"ImgStars_1", "stars_1_png", AssetKind::Image, "images/ImgStars_1.png"},
    {"ImgStars_2", "stars_2_png", AssetKind::Image, "images/ImgStars_2.png"},
    {"ImgStars_3", "stars_3_png", AssetKind::Image, "images/ImgStars_3.png"},

    // Topic selection screen and game-kind dialog.
    {"ImgBtn_StartDnD", "btn_start_d_n_d_png", AssetKind::Image, "images/ImgBtn_StartDnD.png"},
    {"ImgBtn_StartRoveRozo", "btn_start_rove_rozo_png", AssetKind::Image, "images/ImgBtn_StartRoveRozo.png"},
    {"ImgBtn_StartDezuzaz", "btn_start_dezuzaz_png", AssetKind::Image, "images/ImgBtn_StartDezuzaz.png"},
    {"ImgBtn_StartTrickShot", "btn_start_trick_shot_png", AssetKind::Image,
     "images/ImgBtn_StartTrickShot.png"},
    {"ImgBtn_StartTrainer", "btn_start_trainer_png", AssetKind::Image, "images/ImgBtn_StartTrainer.png"},
    {"ImgBtn_StartAirShot", "btn_start_air_shot_png", AssetKind::Image, "images/ImgBtn_StartAirShot.png"},
    {"ImgBtn_StartMathAttack", "btn_start_math_attack_png", AssetKind::Image,
     "images/ImgBtn_StartMathAttack.png"},
    {"ImgSlingFull", "sling_full_png", AssetKind::Image, "images/ImgSlingFull.png"},
    {"ImgLock", "lock_png", AssetKind::Image, "images/ImgLock.png"},
    {"ImgStar", "star_png", AssetKind::Image, "images/ImgStar.png"},
    {"ImgBtnClose", "btnClose_png", AssetKind::Image, "images/ImgBtnClose.png"},
    {"ImgBtnCloseTop", "btnClose_TOP_png", AssetKind::Image, "images/ImgBtnCloseTop.png"},
    {"ImgBtnScrollUp", "btnScrollUp_png", AssetKind::Image, "images/ImgBtnScrollUp.png"},
    {"ImgBtnScrollUpTop", "btnScrollUp_TOP_png", AssetKind::Image, "images/ImgBtnScrollUpTop.png"},
    {"ImgBtnScrollDown", "btnScrollDown_png", AssetKind::Image, "images/ImgBtnScrollDown.png"},
    {"ImgBtnScrollDownTop", "btnScrollDown_TOP_png", AssetKind::Image, "images/ImgBtnScrollDownTop.png"},

    // Info screen and notation switch.
    {"ImgLogo", "logo_png", AssetKind::Image, "images/ImgLogo.png"},
    {"ImgBtnReset", "btnReset_png", AssetKind::Image, "images/ImgBtnReset.png"},
    {"ImgBtnResetTop1", "btnReset_TOP1_png", AssetKind::Image, "images/ImgBtnResetTop1.png"},
    {"ImgBtnResetTop2", "btnReset_TOP2_png", AssetKind::Image, "images/ImgBtnResetTop2.png"},
    {"ImgBtnBgSelectRight", "btnSelectRight_png", AssetKind::Image, "images/ImgBtnBgSelectRight.png"},
    {"ImgBtnBgSelectLeft", "btnSelectLeft_png", AssetKind::Image, "images/ImgBtnBgSelectLeft.png"},

    // Game screen controls.
    {"ImgBtnSplitTop", "btn_split_TOP_png", AssetKind::Image, "images/ImgBtnSplitTop.png"},
    {"ImgBtnSplitWheelTop", "btn_split_wheel_TOP_png", AssetKind::Image, "images/ImgBtnSplitWheelTop.png"},
    {"ImgBtnSplitWheel", "btnSplitWheel_png", AssetKind::Image, "images/ImgBtnSplitWheel.png"},
    {"BirdSplitWheel", "bird_split_wheel_png", AssetKind::Image, "images/BirdSplitWheel.png"},
    {"ImgBtn_Clock", "btn_clock_png", AssetKind::Image, "images/ImgBtn_Clock.png"},
    {"ImgHint", "hint_png", AssetKind::Image, "images/ImgHint.png"},
    {"ImgBtnBottom", "btnBottom_png", AssetKind::Image, "images/ImgBtnBottom.png"},
    {"ImgBtnPencilTop", "btnPencil_TOP_png", AssetKind::Image, "images/ImgBtnPencilTop.png"},
    {"ImgBtnCheckTop", "btnCheck_TOP_png", AssetKind::Image, "images/ImgBtnCheckTop.png"},
    {"ImgBtnRecreateLevel", "btnRecreateLevel_png", AssetKind::Image, "images/ImgBtnRecreateLevel.png"},

    // Won and lost panels, progress bar.
    {"ImgBtn_Restart", "game_view_restart_png", AssetKind::Image, "images/ImgBtn_Restart.png"},
    {"ImgYouWonSingleBigStar", "game_view_big_star_png", AssetKind::Image,
     "images/ImgYouWonSingleBigStar.png"},
    {"ImgYouWonStars1", "game_view_stars_1_png", AssetKind::Image, "images/ImgYouWonStars1.png"},
    {"ImgYouWonStars2", "game_view_stars_2_png", AssetKind::Image, "images/ImgYouWonStars2.png"},
    {"ImgYouWonStars3", "game_view_stars_3_png", AssetKind::Image, "images/ImgYouWonStars3.png"},
    {"ImgGameLostFace", "game_lost_face_png", AssetKind::Image, "images/ImgGameLostFace.png"},
    {"ImgProgressGreen", "progress_green_png", AssetKind::Image, "images/ImgProgressGreen.png"},
    {"ImgProgressGrey", "progress_grey_png", AssetKind::Image, "images/ImgProgressGrey.png"},

    // Physics games.
    {"ImgPhysicsBrick110x12", "brick110x12_png", AssetKind::Image, "images/ImgPhysicsBrick110x12.png"},
    {"ImgPhysicsWheel20", "wheel20_png", AssetKind::Image, "images/ImgPhysicsWheel20.png"},
    {"Bird", "bird_png", AssetKind::Image, "images/Bird.png"},
    {"BirdTrjectory", "bird_small_png", AssetKind::Image, "images/BirdTrjectory.png"},
    {"BirdTrace", "bird_trace_png", AssetKind::Image, "images/BirdTrace.png"},
    {"BirdTrjectory2", "bird_small2_png", AssetKind::Image, "images/BirdTrjectory2.png"},
    {"BirdTrace2", "bird_trace2_png", AssetKind::Image, "images/BirdTrace2.png"},
    {"BirdInSling", "bird_in_sling_png", AssetKind::Image, "images/BirdInSling.png"},
    {"TrickBar", "trickbar_png", AssetKind::Image, "images/TrickBar.png"},
    {"TrickBarBack", "trickbarBack_png", AssetKind::Image, "images/TrickBarBack.png"},
    {"TrickBlocker", "blocker_png", AssetKind::Image, "images/TrickBlocker.png"},
    {"ImgSling", "sling_png", AssetKind::Image, "images/ImgSling.png"},
    {"ImgSlingFront", "sling_front_png", AssetKind::Image, "images/ImgSlingFront.png"},
    {"ImgSlingNew", "sling_new_png", AssetKind::Image, "images/ImgSlingNew.png"},
    {"ImgTarget", "target_png", AssetKind::Image, "images/ImgTarget.png"},
    {"ImgTargetTrickShot", "targetTrickShot_png", AssetKind::Image, "images/ImgTargetTrickShot.png"},
    {"ImgFlyingTarget", "flyingTarget_png", AssetKind::Image, "images/ImgFlyingTarget.png"},
    {"ImgDefence1", "defence_1_png", AssetKind::Image, "images/ImgDefence1.png"},
    {"ImgDefence2", "defence_2_png", AssetKind::Image, "images/ImgDefence2.png"},
    {"ImgDefence3", "defence_3_png", AssetKind::Image, "images/ImgDefence3.png"},
    {"ImgDefence4", "defence_4_png", AssetKind::Image, "images/ImgDefence4.png"},
    {"ImgDefence5", "defence_5_png", AssetKind::Image, "images/ImgDefence5.png"},
    {"ImgDefence6", "defence_6_png", AssetKind::Image, "images/ImgDefence6.png"},
    {"ImgDefence7", "defence_7_png", AssetKind::Image, "images/ImgDefence7.png"},
    {"ImgDefence8", "defence_8_png", AssetKind::Image, "images/ImgDefence8.png"},
    {"ImgDefence9", "defence_9_png", AssetKind::Image, "images/ImgDefence9.png"},
    {"ImgDefence10", "defence_10_png", AssetKind::Image, "images/ImgDefence10.png"},
    {"ImgExplosionPff", "pff_png", AssetKind::Image, "images/ImgExplosionPff.png"},
    {"ImgExplosionCartCloud", "exposion_cart_cloud_png", AssetKind::Image,
     "images/ImgExplosionCartCloud.png"},
    {"ImgExplosionCartSpark", "exposion_cart_spark_png", AssetKind::Image,
     "images/ImgExplosionCartSpark.png"},
    {"ImgExplosionCartFire", "exposion_cart_fire_png", AssetKind::Image, "images/ImgExplosionCartFire.png"},
    {"ImgExplosionBaseCloud", "exposion_base_cloud_png", AssetKind::Image,
     "images/ImgExplosionBaseCloud.png"},
    {"ImgExplosionBaseSpark", "exposion_base_spark_png", AssetKind::Image,
     "images/ImgExplosionBaseSpark.png"},
    {"ImgExplosionBaseFire", "exposion_base_fire_png", AssetKind::Image, "images/ImgExplosionBaseFire.png"},

    // Backgrounds.
    {"ImgBg", "bg_png", AssetKind::Image, "images/ImgBg.png"},
    {"ImgBgPromo", "bg_promo_png", AssetKind::Image, "images/ImgBgPromo.png"},
    {"ImgBgBottom", "bg_bottom_png", AssetKind::Image, "images/ImgBgBottom.png"},

    // Drag-and-drop tasks.
    {"ImgD1", "d1_png", AssetKind::Image, "images/ImgD1.png"},
    {"ImgD2", "d2_png", AssetKind::Image, "images/ImgD2.png"},
    {"ImgD3", "d3_png", AssetKind::Image, "images/ImgD3.png"},
    {"ImgD4", "d4_png", AssetKind::Image, "images/ImgD4.png"},
    {"ImgD5", "d5_png", AssetKind::Image, "images/ImgD5.png"},
    {"ImgD6", "d6_png", AssetKind::Image, "images/ImgD6.png"},
    {"ImgD7", "d7_png", AssetKind::Image, "images/ImgD7.png"},
    {"ImgD8", "d8_png", AssetKind::Image, "images/ImgD8.png"},
    {"ImgD9", "d9_png", AssetKind::Image, "images/ImgD9.png"},
    {"ImgD10", "d10_png", AssetKind::Image, "images/ImgD10.png"},
    {"ImgEqual", "equal_png", AssetKind::Image, "images/ImgEqual.png"},
    {"ImgPlus2", "plus_png", AssetKind::Image, "images/ImgPlus2.png"},
    {"ImgMinus2", "minus_png", AssetKind::Image, "images/ImgMinus2.png"},
    {"ImgQuestion2", "question_png", AssetKind::Image, "images/ImgQuestion2.png"},

    // Recogniser module.
    {"VectorCollector", "vecl_dat", AssetKind::Data, "data/vecl.dat"},
};

// Images the game loads by identifier although the registry does not name them: the edition's own
// background and the notepad buttons of the game screen.
inline constexpr AssetEntry kExtraImages[] = {
    {"custom_bg_png", "custom_bg_png", AssetKind::Image, "images/custom_bg.png"},
    {"btnShowNotepad_png", "btnShowNotepad_png", AssetKind::Image, "images/btnShowNotepad.png"},
    {"btnHideNotepad_png", "btnHideNotepad_png", AssetKind::Image, "images/btnHideNotepad.png"},
    {"btnHideNotepad_TOP_png", "btnHideNotepad_TOP_png", AssetKind::Image, "images/btnHideNotepad_TOP.png"},
    {"btnResetNotepad_TOP_png", "btnResetNotepad_TOP_png", AssetKind::Image,
     "images/btnResetNotepad_TOP.png"},
};

// The two program fonts and the family names text formats ask for.
struct FontAsset {
    // The same kind of row as in the other tables, so code that handles an AssetEntry, such as a
    // walk over all packaged files, can treat fonts like any other resource. Held by value: a
    // pointer to it stays valid because the table around it does. In a table row it takes the
    // inner pair of braces, and the family follows outside them.
    AssetEntry entry;
    // Kept beside the entry and not inside it, since the other kinds have no use for it. It is a
    // third name next to the constant and the file: the font stored as fonts/main.ttf is asked for
    // as MainAppFont. A text format that gives the constant or the file stem instead would not
    // match this string, so a change here has to be made wherever a format names the family.
    const char* family;
};

// Neither lookup below reads this table: findAsset with a font's constant name gives nullptr, and
// so does findExtraImage with main_ttf. Code that wants a font walks the rows and compares the
// family, or takes the entry of each row in turn to load them all. The family names must differ
// from each other for such a search to be clear. One is the beginning of the other, MainAppFont
// and MainAppFontRu, so the comparison has to cover the whole name; a test of the prefix alone
// would accept both.
inline constexpr FontAsset kFonts[] = {
    {{"RoveRozoDigitFont", "main_ttf", AssetKind::Font, "fonts/main.ttf"}, "MainAppFont"},
    {{"RoveRozoDigitFontRu", "main_ru_ttf", AssetKind::Font, "fonts/main_ru.ttf"}, "MainAppFontRu"},
};

// Bytes of the whole table divided by the bytes of one row, worked out at compile time, so it
// follows when a row is added or removed. If a row takes 32 bytes, a table of 320 bytes gives 10.
// This works because kRegistry is a real array; the same division on a pointer would give a
// meaningless number. Extra images and fonts are not counted, so it is not the number of all
// packaged files. Valid indexes run from 0 to one less than this value.
inline constexpr std::size_t kRegistrySize = sizeof(kRegistry) / sizeof(kRegistry[0]);

// The registry row of a constant, or nullptr.
constexpr const AssetEntry* findAsset(std::string_view name) {
    // The loop variable has to be a reference. The function returns its address, and with a copy
    // that address would point to a local object that is gone after the return. As a reference it
    // names the row in the table itself. The search runs from the top and compares row by row, so
    // a name near the end, such as VectorCollector, or one that is absent costs a pass over the
    // whole table; a caller that needs a row often does better to keep the pointer, as AssetClass
    // does.
    for (const AssetEntry& e : kRegistry) {
        // Because one side is a string_view, this compares the text and not two addresses. The
        // lengths must be equal as well: SndTimeWarp passes over the earlier row
        // SndTimeWarpEnabled, 11 letters against 18, and stops at its own.
        if (name == e.name)
            return &e;
    }
    // Reached for an unknown name, for a wrong case and for a name from another table: trash_mp3
    // is an identifier and custom_bg_png an extra image, so both end here. The caller has to test
    // for it before reading a field. AssetClass does so in its constructor, where it warns and
    // puts a substitute row in place, so that its entry is never null.
    return nullptr;
}

// An image outside the registry by identifier, or nullptr.
constexpr const AssetEntry* findExtraImage(std::string_view id) {
    // A reference for the same reason as in findAsset: the address handed out must be that of the
    // table's row. The row found can be passed to the AssetClass constructor that takes an entry;
    // the constructor that takes a name would not find it, as it searches the registry.
    for (const AssetEntry& e : kExtraImages) {
        // Compares the identifier, type included: custom_bg_png matches the first row, custom_bg
        // does not. In this table name and id hold the same text, so a new row should repeat its
        // identifier in both places to keep warnings and lookups speaking of the same thing.
        if (id == e.id)
            return &e;
    }
    // Also the answer for a picture that the registry does hold: bg_png belongs to ImgBg there and
    // is not looked for here. Null therefore means only that this table lacks the identifier, not
    // that the game has no such image.
    return nullptr;
}

} // namespace assets
