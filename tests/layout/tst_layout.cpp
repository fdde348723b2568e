// The main window's layout against its stored design: all 237 controls with
// their creation order, name and index, kind, container, page, rectangle and
// event bindings, built into a recording window; then what each page shows
// once the controls have opened, the anchors and the keyboard order.

#include "controls/aversion.h"
#include "controls/tftscreen.h"
#include "controls/yxkey.h"
#include "controls/yxkey3.h"
#include "controls/yxlistbox.h"
#include "controls/yxpopup.h"
#include "layout/builder.h"
#include "layout/kinds.h"
#include "layout/record.h"
#include "link/config.h"

#if __has_include("core/main.h")
#include "core/main.h"
// Defined only when core/main.h can be included; declaredhandlers then asks the window for its
// handler names instead of taking them from the design table.
#define KOV_HAVE_MAIN 1
#endif

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSet>
#include <QTabBar>
#include <QTableWidget>
#include <QTextEdit>
#include <QTimer>
#include <QtTest>

using namespace kov;

namespace {

// The design, one control per line:
// order name index kind container page left top width height events
// (container: "window", "page" or the containing control; events: event>handler,...)
const char *const design[] = {
        "1 TabPanel1 -1 tabpanel window -1 8 2 662 625 Change>TabPanel1_Change",
        "2 ProgressWheel1 1 progresswheel page 0 271 138 18 20 -",
        "3 Label2 -1 label page 4 19 50 497 488 -",
        "4 GroupBox1 -1 groupbox page 0 17 29 635 72 -",
        "5 showmidi -1 yxkey GroupBox1 0 30 58 609 25 action>showmidi_action,open1>showmidi_open1",
        "6 GroupBox5 -1 groupbox page 0 17 504 597 113 -",
        "7 corerev -1 label GroupBox5 0 39 552 266 16 -",
        "8 mainrev -1 label GroupBox5 0 39 530 266 16 -",
        "9 kreadeprom -1 pushbutton GroupBox5 0 311 570 71 34 Action>kreadeprom_Action",
        "10 Timer1 -1 timer window -1 0 0 0 0 Action>Timer1_Action",
        "11 gnames 0 groupbox page 2 60 32 592 194 -",
        "12 lb_names -1 yxlistbox gnames(0) 2 69 62 572 151 Open>lb_names_Open",
        "13 gnames 1 groupbox page 2 60 224 290 182 -",
        "14 lb_input -1 yxlistbox gnames(1) 2 69 253 269 112 Open>lb_input_Open",
        "15 gnames 2 groupbox page 2 60 408 290 108 -",
        "16 lb_output -1 yxlistbox gnames(2) 2 70 435 268 73 Open>lb_output_Open",
        "17 kview -1 bevelbutton page 0 30 148 97 22 Action>kview_Action",
        "18 TextArea1 -1 textarea page 2 15 525 637 92 -",
        "19 GroupBox10 -1 groupbox page 1 65 39 130 181 -",
        "20 tkbdversion -1 label GroupBox10 1 157 63 22 22 -",
        "21 ktolva -1 yxkey GroupBox10 1 80 63 58 22 open1>ktolva_open1,action>ktolva_action",
        "22 PushButton1 -1 pushbutton GroupBox10 1 72 95 115 22 Action>PushButton1_Action",
        "23 kreadfile -1 pushbutton GroupBox10 1 72 156 115 22 Action>kreadfile_Action",
        "24 kreadfile1 -1 pushbutton GroupBox10 1 72 125 115 22 Action>kreadfile1_Action",
        "25 PushButton2 -1 pushbutton GroupBox10 1 73 187 115 22 Action>PushButton2_Action",
        "26 GroupBox11 -1 groupbox page 1 416 106 155 60 -",
        "27 GPO3 -1 textfield GroupBox11 1 437 130 113 22 -",
        "28 GroupBox12 -1 groupbox page 3 179 80 203 91 -",
        "29 ipaddr -1 textfield GroupBox12 3 200 123 164 26 -",
        "30 kreadip -1 pushbutton page 3 140 219 80 44 Action>kreadip_Action",
        "31 ksetip -1 pushbutton page 3 341 218 80 45 Action>ksetip_Action",
        "32 GroupBox13 -1 groupbox page 3 37 329 575 129 -",
        "33 TextArea2 -1 textarea GroupBox13 3 45 351 559 100 -",
        "34 GroupBox14 -1 groupbox page 2 361 330 290 121 -",
        "35 lb_cues -1 yxlistbox GroupBox14 2 372 348 268 97 Open>lb_cues_Open",
        "36 BevelButton8 -1 bevelbutton page 1 510 61 60 22 Action>BevelButton8_Action",
        "37 GroupBox15 -1 groupbox page 8 59 124 175 129 -",
        "38 yxNoLFE -1 checkbox GroupBox15 8 74 157 100 20 Action>yxNoLFE_Action",
        "39 yxnocenter -1 checkbox GroupBox15 8 73 181 100 20 Action>yxnocenter_Action",
        "40 yxnorear -1 checkbox GroupBox15 8 73 208 136 20 Action>yxnorear_Action",
        "41 GBnexil -1 groupbox page 1 255 39 110 55 -",
        "42 nexil -1 checkbox GBnexil 1 267 63 90 20 Action>nexil_Action",
        "43 GroupBox16 -1 groupbox page 9 39 106 456 203 -",
        "44 lb_nexil -1 listbox GroupBox16 9 50 139 434 157 Open>lb_nexil_Open,CellClick>lb_nexil_CellClick",
        "45 GroupBox17 -1 groupbox page 9 39 318 167 157 -",
        "46 kzrelo 2 yxkey GroupBox17 9 49 348 70 35 open1>kzrelo_open1,action>kzrelo_action",
        "47 kzrelo 5 yxkey GroupBox17 9 130 348 70 35 open1>kzrelo_open1,action>kzrelo_action",
        "48 kzrelo 9 yxkey GroupBox17 9 130 387 70 35 open1>kzrelo_open1,action>kzrelo_action",
        "49 kzrelo 6 yxkey GroupBox17 9 50 387 70 35 open1>kzrelo_open1,action>kzrelo_action",
        "50 knexilsw -1 yxkey GroupBox17 9 49 428 150 37 open1>knexilsw_open1,action>knexilsw_action",
        "51 GroupBox18 -1 groupbox page 9 225 327 161 56 -",
        "52 punexil -1 popupmenu GroupBox18 9 237 354 138 20 Change>punexil_Change",
        "53 GroupBox19 -1 groupbox page 9 225 408 268 58 -",
        "54 krearsw -1 yxkey GroupBox19 9 236 435 246 23 action>krearsw_action",
        "55 TextArea3 -1 textarea page 9 32 502 579 98 -",
        "56 TextArea4 -1 textarea page 8 59 437 549 106 -",
        "57 aversion1 -1 aversion page 0 30 220 368 20 -",
        "58 tft -1 tftscreen page 5 15 35 510 503 getuserlables>tft_getuserlables,getspeakerchanels>tft_getspeakerchanels,getinputlables>tft_getinputlables,showerror>tft_showerror,getKOV1type>tft_getKOV1type,getKOVname>tft_getKOVname,getButtonEnabled>tft_getButtonEnabled,getQoutLables>tft_getQoutLables",
        "59 sls 0 yxkey page 6 20 111 76 29 action>sls_action",
        "60 sls 1 yxkey page 6 106 111 76 29 action>sls_action",
        "61 sls 2 yxkey page 6 192 111 76 29 action>sls_action",
        "62 sls 3 yxkey page 6 279 111 76 29 action>sls_action",
        "63 sls 4 yxkey page 6 365 111 76 29 action>sls_action",
        "64 sls 5 yxkey page 6 452 111 76 29 action>sls_action",
        "65 slsin 0 yxkey page 6 20 57 76 29 action>slsin_action",
        "66 hp 0 yxkey page 6 20 166 76 29 action>hp_action",
        "67 hp 1 yxkey page 6 106 166 76 29 action>hp_action",
        "68 hp 2 yxkey page 6 192 166 76 29 action>hp_action",
        "69 hp 3 yxkey page 6 279 166 76 29 action>hp_action",
        "70 hp 4 yxkey page 6 365 166 76 29 action>hp_action",
        "71 hp 5 yxkey page 6 452 166 76 29 action>hp_action",
        "72 slsin 1 yxkey page 6 106 57 76 29 action>slsin_action",
        "73 slsin 2 yxkey page 6 192 57 76 29 action>slsin_action",
        "74 slsin 3 yxkey page 6 279 57 76 29 action>slsin_action",
        "75 slsin 4 yxkey page 6 365 57 76 29 action>slsin_action",
        "76 slsin 5 yxkey page 6 452 57 76 29 action>slsin_action",
        "77 q1 0 yxkey page 6 20 226 76 29 action>q1_action",
        "78 q1 1 yxkey page 6 106 226 76 29 action>q1_action",
        "79 q1 2 yxkey page 6 192 226 76 29 action>q1_action",
        "80 q1 3 yxkey page 6 279 226 76 29 action>q1_action",
        "81 q1 4 yxkey page 6 365 226 76 29 action>q1_action",
        "82 q1 5 yxkey page 6 452 226 76 29 action>q1_action",
        "83 q2 0 yxkey page 6 20 286 76 29 action>q2_action",
        "84 q2 1 yxkey page 6 106 286 76 29 action>q2_action",
        "85 q2 2 yxkey page 6 192 286 76 29 action>q2_action",
        "86 q2 3 yxkey page 6 279 286 76 29 action>q2_action",
        "87 q2 4 yxkey page 6 365 286 76 29 action>q2_action",
        "88 q2 5 yxkey page 6 452 286 76 29 action>q2_action",
        "89 q3 0 yxkey page 6 20 341 76 29 action>q3_action",
        "90 q3 1 yxkey page 6 108 341 76 29 action>q3_action",
        "91 q3 2 yxkey page 6 192 341 76 29 action>q3_action",
        "92 q3 3 yxkey page 6 279 341 76 29 action>q3_action",
        "93 q3 4 yxkey page 6 365 341 76 29 action>q3_action",
        "94 q3 5 yxkey page 6 452 341 76 29 action>q3_action",
        "95 ql 0 yxkey page 6 536 111 86 29 -",
        "96 ql 1 yxkey page 6 536 166 86 29 -",
        "97 ql 2 yxkey page 6 536 226 86 29 -",
        "98 ql 3 yxkey page 6 536 286 86 29 -",
        "99 ql 4 yxkey page 6 536 341 86 29 -",
        "100 yxtest -1 checkbox page 0 31 182 100 20 Action>yxtest_Action,Open>yxtest_Open",
        "101 GroupBox21 -1 groupbox page 6 13 394 642 155 -",
        "102 kcues 0 yxkey GroupBox21 6 31 424 123 30 action>kcues_action,rightclick>kcues_rightclick",
        "103 kcues 1 yxkey GroupBox21 6 191 424 123 30 action>kcues_action,rightclick>kcues_rightclick",
        "104 kcues 2 yxkey GroupBox21 6 351 424 123 30 action>kcues_action,rightclick>kcues_rightclick",
        "105 kcues 3 yxkey GroupBox21 6 512 424 123 30 action>kcues_action,rightclick>kcues_rightclick",
        "106 kcues 4 yxkey GroupBox21 6 31 464 123 30 action>kcues_action,rightclick>kcues_rightclick",
        "107 kcues 5 yxkey GroupBox21 6 191 464 123 30 action>kcues_action,rightclick>kcues_rightclick",
        "108 kcues 6 yxkey GroupBox21 6 351 464 123 30 action>kcues_action,rightclick>kcues_rightclick",
        "109 kcues 7 yxkey GroupBox21 6 512 464 123 30 action>kcues_action,rightclick>kcues_rightclick",
        "110 kcues 8 yxkey GroupBox21 6 31 506 123 30 action>kcues_action,rightclick>kcues_rightclick",
        "111 kcues 9 yxkey GroupBox21 6 191 506 123 30 action>kcues_action,rightclick>kcues_rightclick",
        "112 kcues 10 yxkey GroupBox21 6 351 506 123 30 action>kcues_action,rightclick>kcues_rightclick",
        "113 kcues 11 yxkey GroupBox21 6 512 506 123 30 action>kcues_action,rightclick>kcues_rightclick",
        "114 gblisten -1 groupbox page 8 391 269 117 139 -",
        "115 rb_listen 2 radiobutton gblisten 8 408 373 100 20 -",
        "116 rb_listen 1 radiobutton gblisten 8 408 330 100 20 -",
        "117 rb_listen 0 radiobutton gblisten 8 408 298 100 20 -",
        "118 kreadqrel -1 bevelbutton page 8 520 50 111 40 Action>kreadqrel_Action",
        "119 gbgptest -1 groupbox page 8 59 269 286 139 -",
        "120 led 1 yxkey gbgptest 8 103 318 22 22 action>led_action,open1>led_open1",
        "121 led 3 yxkey gbgptest 8 171 318 22 22 action>led_action,open1>led_open1",
        "122 led 4 yxkey gbgptest 8 205 318 22 22 action>led_action,open1>led_open1",
        "123 led 5 yxkey gbgptest 8 239 318 22 22 action>led_action,open1>led_open1",
        "124 led 6 yxkey gbgptest 8 273 318 22 22 action>led_action,open1>led_open1",
        "125 led2 7 yxkey gbgptest 8 307 373 22 22 open1>led2_open1",
        "126 led2 6 yxkey gbgptest 8 273 373 22 22 open1>led2_open1",
        "127 led2 5 yxkey gbgptest 8 239 373 22 22 open1>led2_open1",
        "128 led2 4 yxkey gbgptest 8 205 373 22 22 open1>led2_open1",
        "129 led2 3 yxkey gbgptest 8 171 373 22 22 open1>led2_open1",
        "130 led2 2 yxkey gbgptest 8 137 373 22 22 open1>led2_open1",
        "131 led2 1 yxkey gbgptest 8 103 373 22 22 open1>led2_open1",
        "132 led2 0 yxkey gbgptest 8 72 373 22 22 open1>led2_open1",
        "133 Label1 -1 label gbgptest 8 69 289 100 20 -",
        "134 Label14 -1 label gbgptest 8 70 347 100 20 -",
        "135 led 2 yxkey gbgptest 8 137 318 22 22 action>led_action,open1>led_open1",
        "136 led 0 yxkey gbgptest 8 73 318 22 22 action>led_action,open1>led_open1",
        "137 back -1 rectangle page 1 65 248 510 366 -",
        "138 BevelButton6 14 bevelbutton back 1 470 475 100 22 Open>BevelButton6_Open",
        "139 Oval1 -1 oval back 1 230 395 180 180 -",
        "140 Oval2 -1 oval Oval1 1 270 435 100 100 -",
        "141 puser 15 yxpopup Oval1 1 270 475 100 22 change1>puser_change1,getknob>puser_getknob,getuser12>puser_getuser12,getuser8>puser_getuser8",
        "142 BevelButton7 12 bevelbutton back 1 470 420 100 22 Open>BevelButton7_Open",
        "143 puser 13 yxpopup back 1 70 420 100 22 change1>puser_change1,getknob>puser_getknob,getuser12>puser_getuser12,getuser8>puser_getuser8",
        "144 puser 12 yxpopup back 1 370 365 100 22 change1>puser_change1,getknob>puser_getknob,getuser12>puser_getuser12,getuser8>puser_getuser8",
        "145 puser 11 yxpopup back 1 270 365 100 22 change1>puser_change1,getknob>puser_getknob,getuser12>puser_getuser12,getuser8>puser_getuser8",
        "146 puser 10 yxpopup back 1 170 365 100 22 change1>puser_change1,getknob>puser_getknob,getuser12>puser_getuser12,getuser8>puser_getuser8",
        "147 puser 3 yxpopup back 1 370 256 100 22 change1>puser_change1,getknob>puser_getknob,getuser12>puser_getuser12,getuser8>puser_getuser8",
        "148 puser 1 yxpopup back 1 170 256 100 22 change1>puser_change1,getknob>puser_getknob,getuser12>puser_getuser12,getuser8>puser_getuser8",
        "149 puser 14 yxpopup back 1 70 475 100 22 change1>puser_change1,getknob>puser_getknob,getuser12>puser_getuser12,getuser8>puser_getuser8",
        "150 Label3 -1 label back 1 70 400 100 20 -",
        "151 Label4 -1 label back 1 70 455 100 20 -",
        "152 Label5 -1 label back 1 170 345 100 20 -",
        "153 Label6 -1 label back 1 270 345 100 20 -",
        "154 Label7 -1 label back 1 370 345 100 20 -",
        "155 puser 0 yxpopup back 1 70 256 100 22 change1>puser_change1,getknob>puser_getknob,getuser12>puser_getuser12,getuser8>puser_getuser8",
        "156 puser 2 yxpopup back 1 270 256 100 22 change1>puser_change1,getknob>puser_getknob,getuser12>puser_getuser12,getuser8>puser_getuser8",
        "157 puser 4 yxpopup back 1 470 256 100 22 change1>puser_change1,getknob>puser_getknob,getuser12>puser_getuser12,getuser8>puser_getuser8",
        "158 puser 5 yxpopup back 1 70 310 100 22 change1>puser_change1,getknob>puser_getknob,getuser12>puser_getuser12,getuser8>puser_getuser8",
        "159 puser 6 yxpopup back 1 270 310 100 22 change1>puser_change1,getknob>puser_getknob,getuser12>puser_getuser12,getuser8>puser_getuser8",
        "160 puser 7 yxpopup back 1 470 310 100 22 change1>puser_change1,getknob>puser_getknob,getuser12>puser_getuser12,getuser8>puser_getuser8",
        "161 Label8 -1 label back 1 70 509 100 20 -",
        "162 Label9 -1 label back 1 470 509 100 20 -",
        "163 Label10 -1 label back 1 470 455 100 20 -",
        "164 Label11 -1 label back 1 470 395 100 20 -",
        "165 puser 16 yxpopup back 1 70 531 100 22 change1>puser_change1,getknob>puser_getknob,getuser12>puser_getuser12,getuser8>puser_getuser8",
        "166 puser 17 yxpopup back 1 470 531 100 22 change1>puser_change1,getknob>puser_getknob,getuser12>puser_getuser12,getuser8>puser_getuser8",
        "167 Label12 -1 label back 1 70 555 100 20 -",
        "168 Label13 -1 label back 1 470 555 100 20 -",
        "169 puser 8 yxpopup back 1 170 310 100 22 change1>puser_change1,getknob>puser_getknob,getuser12>puser_getuser12,getuser8>puser_getuser8",
        "170 puser 9 yxpopup back 1 374 310 100 22 change1>puser_change1,getknob>puser_getknob,getuser12>puser_getuser12,getuser8>puser_getuser8",
        "171 BevelButton1 -1 bevelbutton page 0 381 174 115 22 Action>BevelButton1_Action",
        "172 BevelButton11 -1 bevelbutton page 0 383 138 113 22 Action>BevelButton11_Action",
        "173 TextArea5 -1 textarea page 0 17 322 605 116 -",
        "174 mtrbtnenable -1 checkbox page 0 135 182 215 20 -",
        "175 gnames 3 groupbox page 2 362 224 290 100 -",
        "176 lb_qin -1 yxlistbox gnames(3) 2 372 245 268 71 Open>lb_qin_Open",
        "177 GroupBox22 -1 groupbox page 7 20 415 638 155 -",
        "178 kauto 0 yxkey GroupBox22 7 38 445 123 30 action>kauto_action,rightclick>kauto_rightclick",
        "179 kauto 1 yxkey GroupBox22 7 198 445 123 30 action>kauto_action,rightclick>kauto_rightclick",
        "180 kauto 2 yxkey GroupBox22 7 358 445 123 30 action>kauto_action,rightclick>kauto_rightclick",
        "181 kauto 3 yxkey GroupBox22 7 518 445 123 30 action>kauto_action,rightclick>kauto_rightclick",
        "182 kauto 4 yxkey GroupBox22 7 38 485 123 30 action>kauto_action,rightclick>kauto_rightclick",
        "183 kauto 5 yxkey GroupBox22 7 198 485 123 30 action>kauto_action,rightclick>kauto_rightclick",
        "184 kauto 6 yxkey GroupBox22 7 358 485 123 30 action>kauto_action,rightclick>kauto_rightclick",
        "185 kauto 7 yxkey GroupBox22 7 518 485 123 30 action>kauto_action,rightclick>kauto_rightclick",
        "186 kauto 8 yxkey GroupBox22 7 38 527 123 30 action>kauto_action,rightclick>kauto_rightclick",
        "187 kauto 9 yxkey GroupBox22 7 198 527 123 30 action>kauto_action,rightclick>kauto_rightclick",
        "188 kauto 10 yxkey GroupBox22 7 358 527 123 30 action>kauto_action,rightclick>kauto_rightclick",
        "189 kauto 11 yxkey GroupBox22 7 518 527 123 30 action>kauto_action,rightclick>kauto_rightclick",
        "190 kname 0 yxkey page 7 20 58 123 30 action>kname_action,open1>kname_open1",
        "191 kname 1 yxkey page 7 20 107 123 30 action>kname_action,open1>kname_open1",
        "192 kname 2 yxkey page 7 20 157 123 30 action>kname_action,open1>kname_open1",
        "193 kname 3 yxkey page 7 20 207 123 30 action>kname_action,open1>kname_open1",
        "194 kname 4 yxkey page 7 20 257 123 30 action>kname_action,open1>kname_open1",
        "195 klb1 0 yxkey3 page 7 159 58 76 29 open1>klb1_open1,change>klb1_change",
        "196 klb2 0 yxkey3 page 7 243 58 76 29 open1>klb2_open1,change>klb2_change",
        "197 ksls 0 yxkey3 page 7 328 58 76 29 open1>ksls_open1,change>ksls_change",
        "198 kmain 0 yxkey3 page 7 412 58 76 29 open1>kmain_open1,change>kmain_change",
        "199 kinttb 0 yxkey3 page 7 497 58 76 29 open1>kinttb_open1,change>kinttb_change",
        "200 kexttb 0 yxkey3 page 7 582 58 76 29 open1>kexttb_open1,change>kexttb_change",
        "201 kinttb 1 yxkey3 page 7 497 107 76 29 open1>kinttb_open1,change>kinttb_change",
        "202 kmain 1 yxkey3 page 7 412 107 76 29 open1>kmain_open1,change>kmain_change",
        "203 ksls 1 yxkey3 page 7 328 107 76 29 open1>ksls_open1,change>ksls_change",
        "204 klb2 1 yxkey3 page 7 243 107 76 29 open1>klb2_open1,change>klb2_change",
        "205 klb1 1 yxkey3 page 7 159 107 76 29 open1>klb1_open1,change>klb1_change",
        "206 kexttb 1 yxkey3 page 7 582 107 76 29 open1>kexttb_open1,change>kexttb_change",
        "207 klb1 2 yxkey3 page 7 159 157 76 29 open1>klb1_open1,change>klb1_change",
        "208 klb2 2 yxkey3 page 7 243 157 76 29 open1>klb2_open1,change>klb2_change",
        "209 ksls 2 yxkey3 page 7 328 157 76 29 open1>ksls_open1,change>ksls_change",
        "210 kmain 2 yxkey3 page 7 412 157 76 29 open1>kmain_open1,change>kmain_change",
        "211 kinttb 2 yxkey3 page 7 497 157 76 29 open1>kinttb_open1,change>kinttb_change",
        "212 kexttb 2 yxkey3 page 7 582 157 76 29 open1>kexttb_open1,change>kexttb_change",
        "213 kinttb 3 yxkey3 page 7 497 207 76 29 open1>kinttb_open1,change>kinttb_change",
        "214 kmain 3 yxkey3 page 7 412 207 76 29 open1>kmain_open1,change>kmain_change",
        "215 ksls 3 yxkey3 page 7 328 207 76 29 open1>ksls_open1,change>ksls_change",
        "216 klb2 3 yxkey3 page 7 243 207 76 29 open1>klb2_open1,change>klb2_change",
        "217 klb1 3 yxkey3 page 7 159 207 76 29 open1>klb1_open1,change>klb1_change",
        "218 kexttb 3 yxkey3 page 7 582 207 76 29 open1>kexttb_open1,change>kexttb_change",
        "219 klb1 4 yxkey3 page 7 159 257 76 29 open1>klb1_open1,change>klb1_change",
        "220 klb2 4 yxkey3 page 7 243 257 76 29 open1>klb2_open1,change>klb2_change",
        "221 ksls 4 yxkey3 page 7 328 257 76 29 open1>ksls_open1,change>ksls_change",
        "222 kmain 4 yxkey3 page 7 412 257 76 29 open1>kmain_open1,change>kmain_change",
        "223 kinttb 4 yxkey3 page 7 497 257 76 29 open1>kinttb_open1,change>kinttb_change",
        "224 kexttb 4 yxkey3 page 7 582 257 76 29 open1>kexttb_open1,change>kexttb_change",
        "225 GroupBox23 -1 groupbox page 2 361 458 291 58 -",
        "226 TF_name -1 textfield GroupBox23 2 373 481 268 30 -",
        "227 CheckBox1 -1 checkbox page 1 260 102 100 20 Action>CheckBox1_Action",
        "228 kbank -1 bevelbutton page 1 221 200 107 22 Action>kbank_Action",
        "229 Label15 -1 label page 8 59 50 449 40 -",
        "230 Label16 -1 label page 9 39 54 467 40 -",
        "231 BevelButton10 -1 bevelbutton page 9 525 54 103 40 Action>BevelButton10_Action",
        "232 kclose -1 pushbutton window -1 590 639 80 22 Action>kclose_Action",
        "233 ksend -1 pushbutton window -1 216 639 196 22 Action>ksend_Action",
        "234 ksize 0 bevelbutton window -1 427 639 29 22 Action>ksize_Action",
        "235 ksize 1 bevelbutton window -1 468 639 29 22 Action>ksize_Action",
        "236 ksize 3 bevelbutton window -1 546 639 29 22 Action>ksize_Action",
        "237 ksize 2 bevelbutton window -1 505 639 29 22 Action>ksize_Action",
};

// One parsed design row. An index of -1 marks a control that is not an array member, a page of -1
// a control on the window itself, and the rectangle is in window coordinates, which is why the
// control test measures through inwindow rather than the parent's geometry.
struct expected {
    int order = 0;
    QString name;
    int index = -1;
    QString kind, container;
    int page = -1;
    QRect rect;
    QStringList events;   // "event>handler"
};

// Splits each line on single spaces into the eleven fields, so no field may contain a space.
// Example: "12 lb_names -1 yxlistbox gnames(0) 2 69 62 572 151 Open>lb_names_Open" gives order 12,
// name lb_names, index -1, kind yxlistbox, container gnames(0), page 2, rectangle (69, 62, 572,
// 151) and one event "Open>lb_names_Open".
QList<expected> designrows()
{
    QList<expected> all;
    for (const char *line : design) {
        const QStringList f = QString::fromLatin1(line).split(u' ');
        expected e;
        e.order = f[0].toInt();
        e.name = f[1];
        e.index = f[2].toInt();
        e.kind = f[3];
        e.container = f[4];
        e.page = f[5].toInt();
        e.rect = QRect(f[6].toInt(), f[7].toInt(), f[8].toInt(), f[9].toInt());
        // "-" stands for no bindings and leaves events empty, matching the empty list bound.value
        // returns for a control that was never bound.
        if (f[10] != QLatin1String("-"))
            e.events = f[10].split(u',');
        all.append(e);
    }
    return all;
}

// The window's handler names, as the main window declares them.
QStringList declaredhandlers()
{
#ifdef KOV_HAVE_MAIN
    return kov::main::handlernames();
#else
    // Without the window's own list, the handler names are the part after '>' of every design
    // event.
    QStringList names;
    for (const expected &e : designrows())
        for (const QString &ev : e.events)
            names << ev.section(u'>', 1);
    // Arrays share handlers, such as the twelve kcues keys that all bind kcues_action, so each
    // name is kept once.
    names.removeDuplicates();
    return names;
#endif
}

// A window that records every binding and the order in which open events come.
class recorder : public layout::target {
public:
    // Controls whose container is "window" are parented to this widget; the test compares their
    // parent with its address.
    QWidget window;
    // Read once at construction; bind answers against it.
    QStringList handlers = declaredhandlers();
    // Keyed by the control's pointer and appended in call order, so the control test also checks
    // that bindings are made in the order the design lists them.
    QHash<QObject *, QStringList> bound;   // control -> "event>handler" in binding order
    // Filled by the connections bind makes for Open and open1; openstep compares it with the
    // design's order.
    QStringList opened;                    // "<object name> <event>" as the events come
    // Raised by any index change of a bound combo box. The connection is made on every bind call,
    // so a pop-up with four events counts each change four times; openstep only needs it to stay
    // zero.
    int combochanges = 0;

    // The starting size the build sees; anchors measures its size offsets from 687 by 677 and
    // resizes back to that at its end.
    recorder() { window.resize(layout::windowrecord::width, layout::windowrecord::height); }
    QWidget *content() override { return &window; }
    // Records the binding, listens for the open events the control raises, and answers whether the
    // window declares the handler.
    bool bind(QObject *c, const QString &event, const QString &handler) override
    {
        // Recorded before the declared check, so a binding to an undeclared handler still appears
        // in bound.
        bound[c] << event + u'>' + handler;
        // The connection's context is the window, so it is dropped when the recorder is deleted;
        // the lambda keeps the control pointer to name it when the event comes.
        if (event == QLatin1String("Open"))
            QObject::connect(layout::openevent(c), &layout::opener::Open, &window,
                             [this, c] { opened << c->objectName() + QStringLiteral(" Open"); });
        // open1 is a yxkey signal; the yxkey3 controls that bind it pass this cast too, as
        // iskind's yxkey test shows.
        if (event == QLatin1String("open1"))
            QObject::connect(qobject_cast<yxkey *>(c), &yxkey::open1, &window,
                             [this, c] { opened << c->objectName() + QStringLiteral(" open1"); });
        // Every combo box passed to bind is watched, whatever the event, so openstep notices an
        // index change made while pop-ups are filled.
        if (auto *m = qobject_cast<QComboBox *>(c))
            QObject::connect(m, &QComboBox::currentIndexChanged, &window, [this] { ++combochanges; });
        return handlers.contains(handler);
    }
};

// Maps a design kind name onto a class test. The exclusions keep the pushbutton, label, popupmenu
// and yxkey kinds from also accepting bevelbutton, aversion, yxpopup and yxkey3 controls, so each
// control matches only its own kind.
bool iskind(QObject *o, const QString &k)
{
    if (k == QLatin1String("tabpanel")) return qobject_cast<layout::tabpanel *>(o);
    if (k == QLatin1String("timer")) return qobject_cast<QTimer *>(o);
    if (k == QLatin1String("bevelbutton")) return qobject_cast<layout::bevelbutton *>(o);
    if (k == QLatin1String("pushbutton"))
        return qobject_cast<QPushButton *>(o) && !qobject_cast<layout::bevelbutton *>(o);
    if (k == QLatin1String("aversion")) return qobject_cast<aversion *>(o);
    if (k == QLatin1String("label")) return qobject_cast<QLabel *>(o) && !qobject_cast<aversion *>(o);
    if (k == QLatin1String("groupbox")) return qobject_cast<QGroupBox *>(o);
    if (k == QLatin1String("textfield")) return qobject_cast<QLineEdit *>(o);
    if (k == QLatin1String("textarea")) return qobject_cast<QTextEdit *>(o);
    if (k == QLatin1String("checkbox")) return qobject_cast<QCheckBox *>(o);
    if (k == QLatin1String("radiobutton")) return qobject_cast<QRadioButton *>(o);
    if (k == QLatin1String("yxpopup")) return qobject_cast<yxpopup *>(o);
    if (k == QLatin1String("popupmenu")) return qobject_cast<QComboBox *>(o) && !qobject_cast<yxpopup *>(o);
    if (k == QLatin1String("listbox")) return qobject_cast<layout::listbox *>(o);
    if (k == QLatin1String("yxlistbox")) return qobject_cast<yxlistbox *>(o);
    if (k == QLatin1String("rectangle")) return qobject_cast<layout::rectangle *>(o);
    if (k == QLatin1String("oval")) return qobject_cast<layout::oval *>(o);
    if (k == QLatin1String("progresswheel")) return qobject_cast<layout::progresswheel *>(o);
    if (k == QLatin1String("yxkey3")) return qobject_cast<yxkey3 *>(o);
    if (k == QLatin1String("yxkey")) return qobject_cast<yxkey *>(o) && !qobject_cast<yxkey3 *>(o);
    if (k == QLatin1String("tftscreen")) return qobject_cast<tftscreen *>(o);
    // An unknown kind name fails the row, so a misspelt kind in the design cannot pass silently.
    return false;
}

} // namespace

// One recorded window, built in initTestCase, serves every test, and the tests run in declaration
// order: openstep opens the controls before the page tests read what opening set, windowframe
// stops the timer for all later tests, and each test that changes page goes back to page 0.
class tst_layout : public QObject {
    Q_OBJECT

    recorder *win = nullptr;
    // Filled by build; find looks a control up by name, ignoring case, and by exact index;
    // creationorder lists the controls in build order.
    layout::registry reg;
    // -1 until initTestCase stores the build's result; bindingsresolve expects 0.
    int refused = -1;

    layout::tabpanel *panel() const { return qobject_cast<layout::tabpanel *>(reg.find(QStringLiteral("TabPanel1"))); }
    // Null when no control has that name and index or when it is not a T.
    template <class T> T *get(const char *name, int index = -1) const
    {
        return qobject_cast<T *>(reg.find(QString::fromLatin1(name), index));
    }
    // Maps the widget's top-left corner to window coordinates. Example: corerev sits in GroupBox5
    // but reads (39, 552, 266, 16), its place in the window.
    QRect inwindow(QWidget *w) const { return QRect(w->mapTo(&win->window, QPoint(0, 0)), w->size()); }
    // The window shown on the given page and active, so that it takes keys.
    bool showactive(int page)
    {
        // Tab and Shift+Tab reach a widget only in the active window, so the page is chosen, the
        // window shown and activated, and the result says whether it became active in time.
        panel()->setvalue(page);
        win->window.show();
        win->window.activateWindow();
        return QTest::qWaitForWindowActive(&win->window);
    }
    // The tab value of the page a control lies on, -1 on the window itself.
    int pageof(QWidget *w) const
    {
        // Walks up the parents and compares each with every page; controls in group boxes reach
        // their page through the box. A window-level control has no page ancestor and gives -1, as
        // the design stores for them.
        for (QWidget *p = w->parentWidget(); p; p = p->parentWidget())
            for (int k = 0; k < panel()->count(); ++k)
                if (panel()->page(k) == p)
                    return k;
        return -1;
    }

private Q_SLOTS:
    void initTestCase()
    {
        // preferences the keys read their captions from at open
        config::reset();
        // Even slots hold a preference name, the next slot its value: kcues(3) then opens as
        // "Drums", kauto(5) as "Live" and kcues(0) as "Cue Zero".
        config::parray[0] = "cuelabel3";
        config::parray[1] = "Drums";
        config::parray[2] = "autolabel5";
        config::parray[3] = "Live";
        config::parray[4] = "cuelabel0";
        config::parray[5] = "Cue Zero";
        // Built once here; every later test inspects and changes this same window.
        win = new recorder;
        refused = layout::build(*win, reg);
    }

    void cleanupTestCase()
    {
        delete win;
        // Cleared so the preferences set above do not outlive this test run.
        config::reset();
    }

    void recordsstandincreationorder()
    {
        const auto all = layout::records();
        // The stored records must number 237 and carry orders 1 to 237 in list order.
        QCOMPARE(int(all.size()), 237);
        for (int i = 0; i < int(all.size()); ++i)
            QCOMPARE(all[i].order, i + 1);
        // members 1 to 3 of gnames are stored as "Gnames"
        for (const auto &r : all)
            if (QByteArray(r.name).compare("gnames", Qt::CaseInsensitive) == 0)
                QCOMPARE(QByteArray(r.name), QByteArray(r.index == 0 ? "gnames" : "Gnames"));
    }

    // One row per design line, tagged with order and name, for example "46 kzrelo(2)"; the row
    // holds the line's position in the design rather than its order value.
    void control_data()
    {
        QTest::addColumn<int>("row");
        const QList<expected> all = designrows();
        for (int i = 0; i < all.size(); ++i) {
            const expected &e = all[i];
            const QString tag = e.index < 0 ? e.name : QStringLiteral("%1(%2)").arg(e.name).arg(e.index);
            QTest::newRow(qPrintable(QString::number(e.order) + u' ' + tag)) << i;
        }
    }

    // Each control: creation order, kind, container, page, rectangle and bindings.
    void control()
    {
        QFETCH(int, row);
        // Parses the whole design again for each row and takes its own line.
        const expected e = designrows().at(row);
        QObject *o = reg.find(e.name, e.index);
        QVERIFY2(o, "no such control");
        // Creation order counts from 1, the list from 0, so order 46 is entry 45.
        QCOMPARE(reg.creationorder().at(e.order - 1), o);
        QVERIFY2(iskind(o, e.kind), qPrintable(QStringLiteral("not a ") + e.kind));
        // Array members are named with their index in brackets, such as "kzrelo(2)"; others keep
        // the bare name.
        QCOMPARE(o->objectName(), e.index < 0 ? e.name : QStringLiteral("%1(%2)").arg(e.name).arg(e.index));
        if (e.index >= 0)
            QCOMPARE(o->property("Index").toInt(), e.index);

        // Only the timer is not a widget; any other non-widget fails on the kind check below.
        if (auto *w = qobject_cast<QWidget *>(o)) {
            QWidget *parent = w->parentWidget();
            if (e.container == QLatin1String("window")) {
                QCOMPARE(parent, &win->window);
            } else if (e.container == QLatin1String("page")) {
                QCOMPARE(parent, panel()->page(e.page));
            } else {
                // A container such as "gnames(1)" gives the name gnames and, after dropping the
                // closing bracket from "1)", the index 1; a plain name gives index -1.
                const QString name = e.container.section(u'(', 0, 0);
                const int index = e.container.contains(u'(') ? e.container.section(u'(', 1).chopped(1).toInt() : -1;
                QCOMPARE(parent, qobject_cast<QWidget *>(reg.find(name, index)));
            }
            // The page must match too, which catches a control built into the right box on the
            // wrong page.
            QCOMPARE(pageof(w), e.page);
            QCOMPARE(inwindow(w), e.rect);
        } else {
            QCOMPARE(e.kind, QStringLiteral("timer"));
        }
        // Bindings must equal the design's events, in the same order.
        QCOMPARE(win->bound.value(o), e.events);
    }

    // Counts the design's shape: distinct names, names used as arrays, and key controls.
    void counts()
    {
        const QList<QObject *> all = reg.creationorder();
        QCOMPARE(all.size(), 237);
        QSet<QString> names, arrays;
        int keys = 0;
        for (const auto &r : layout::records()) {
            // Lowered so gnames and Gnames count as one of the 112 names.
            names.insert(QString::fromLatin1(r.name).toLower());
            // Any indexed member makes an array, so single members such as ProgressWheel1(1),
            // BevelButton6(14) and BevelButton7(12) count among the 26.
            if (r.index >= 0)
                arrays.insert(QString::fromLatin1(r.name).toLower());
        }
        for (QObject *o : all)
            keys += qobject_cast<yxkey *>(o) ? 1 : 0;
        QCOMPARE(names.size(), 112);
        QCOMPARE(arrays.size(), 26);
        QCOMPARE(keys, 123);
        // every control is registered once
        QCOMPARE(QSet<QObject *>(all.begin(), all.end()).size(), 237);
    }

    // Every binding reaches a handler the window declares, and every declared
    // handler is bound by some control.
    void bindingsresolve()
    {
        // Every binding the build made must have been accepted.
        QCOMPARE(refused, 0);
        QSet<QString> used;
        // std::as_const keeps the range loop from detaching the shared hash.
        for (const QStringList &l : std::as_const(win->bound))
            for (const QString &b : l)
                used.insert(b.section(u'>', 1));
        const QStringList declared = declaredhandlers();
        // The sets must be equal both ways: no binding to an undeclared handler and no declared
        // handler left unbound.
        QCOMPARE(QSet<QString>(declared.begin(), declared.end()), used);
        QCOMPARE(used.size(), 84);
    }

    void lookupignorescase()
    {
        // Names match regardless of case, but an index must match exactly.
        QCOMPARE(reg.find(QStringLiteral("GNAMES"), 2), reg.find(QStringLiteral("gnames"), 2));
        QVERIFY(reg.find(QStringLiteral("gnames"), 3));
        QVERIFY(reg.find(QStringLiteral("LB_NAMES")));
        // ProgressWheel1 exists only as index 1 and BevelButton6 only as 14; kzrelo has 2, 5, 6
        // and 9 but no 3; led runs 0 to 6 and led2 0 to 7.
        QVERIFY(!reg.find(QStringLiteral("ProgressWheel1"), 0));
        QVERIFY(reg.find(QStringLiteral("ProgressWheel1"), 1));
        QVERIFY(!reg.find(QStringLiteral("kzrelo"), 3));
        QVERIFY(!reg.find(QStringLiteral("BevelButton6"), 0));
        QVERIFY(!reg.find(QStringLiteral("led"), 7));
        QVERIFY(reg.find(QStringLiteral("led2"), 7));
        QVERIFY(!reg.find(QStringLiteral("nosuchcontrol")));
    }

    // ---- what the window shows when the controls have opened ----

    void openstep()
    {
        // Raises the open events of every control; the recorder's connections log them as they
        // come.
        layout::openall(reg);
        // Open and open1 events come in creation order, one per bound control.
        QStringList want;
        // Design rows are in creation order, so the expected list takes each control's Open and
        // open1 events in row order and, within a row, in the order its events are listed.
        for (const expected &e : designrows())
            for (const QString &ev : e.events) {
                const QString event = ev.section(u'>', 0, 0);
                if (event == QLatin1String("Open") || event == QLatin1String("open1"))
                    want << (e.index < 0 ? e.name : QStringLiteral("%1(%2)").arg(e.name).arg(e.index)) + u' ' + event;
            }
        QCOMPARE(win->opened, want);
        QCOMPARE(win->combochanges, 0);   // setting up a pop-up runs no handler
    }

    // Only the cue preset keys read "cuelabel" + n and the auto preset keys
    // "autolabel" + n; every other key opens with an empty caption.
    void keycaptionsatopen()
    {
        // Only the preference matching a key's own prefix and index gives a caption: kcues(5) has
        // none set, and kauto(0) and kauto(3) stay empty although cuelabel0 and cuelabel3 are set.
        QCOMPARE(get<yxkey>("kcues", 3)->caption(), QStringLiteral("Drums"));
        QCOMPARE(get<yxkey>("kcues", 0)->caption(), QStringLiteral("Cue Zero"));
        QCOMPARE(get<yxkey>("kcues", 5)->caption(), QString());
        QCOMPARE(get<yxkey>("kauto", 5)->caption(), QStringLiteral("Live"));
        QCOMPARE(get<yxkey>("kauto", 0)->caption(), QString());
        QCOMPARE(get<yxkey>("kauto", 3)->caption(), QString());
        for (auto [name, index] : {std::pair{"sls", 0}, {"slsin", 3}, {"ql", 0}, {"led", 0}, {"led2", 3},
                                   {"kname", 0}, {"kzrelo", 2}, {"krearsw", -1}, {"showmidi", -1}, {"klb1", 0}}) {
            auto *k = get<yxkey>(name, index);
            QVERIFY2(k, name);
            QCOMPARE(k->caption(), QString());
        }
        // every key stores the same settings; the text size follows its height
        for (QObject *o : reg.creationorder())
            if (auto *k = qobject_cast<yxkey *>(o)) {
                // Checked on every key, yxkey3 controls included.
                QCOMPARE(k->litcolor(), QColor(0x80, 0xFF, 0x80));
                QCOMPARE(k->property("border").toBool(), true);
                // Integer arithmetic, so the size rounds down.
                QCOMPARE(k->textsize(), k->height() * 4 / 7);
                QVERIFY(!k->lit());
            }
        // sls keys are 29 high: 29 × 4 / 7 = 116 / 7 = 16. kcues keys are 30 high: 120 / 7 = 17.
        QCOMPARE(get<yxkey>("sls", 0)->textsize(), 16);
        QCOMPARE(get<yxkey>("kcues", 0)->textsize(), 17);
    }

    void windowframe()
    {
        // Ten pages, captioned in tab order; only page 0 is shown at start.
        QCOMPARE(panel()->count(), 10);
        const QStringList tabs{"Connect", "User Keys", "Names", "Set IP", "Help", "Meters", "Cues", "Auto", "Q-Rel", "Nexil"};
        for (int k = 0; k < 10; ++k)
            QCOMPARE(panel()->caption(k), tabs[k]);
        QCOMPARE(panel()->value(), 0);
        QVERIFY(!panel()->page(0)->isHidden());
        for (int k = 1; k < 10; ++k)
            QVERIFY(panel()->page(k)->isHidden());
        // The panel and size buttons take no keyboard focus, so Tab never stops on them.
        QCOMPARE(panel()->focusPolicy(), Qt::NoFocus);
        QCOMPARE(get<QPushButton>("kclose")->text(), QStringLiteral("Close"));
        // The send button opens with no text.
        QCOMPARE(get<QPushButton>("ksend")->text(), QString());
        const char *sizes[] = {"S", "M", "L", "XL"};
        for (int i = 0; i < 4; ++i) {
            QCOMPARE(get<QPushButton>("ksize", i)->text(), QString::fromLatin1(sizes[i]));
            // The four size buttons are built hidden.
            QVERIFY(get<QPushButton>("ksize", i)->isHidden());
            QCOMPARE(get<QPushButton>("ksize", i)->focusPolicy(), Qt::NoFocus);
        }
        auto *t = get<QTimer>("Timer1");
        // A repeating 50 ms timer that is already running once the window is built.
        QCOMPARE(t->interval(), 50);
        QVERIFY(!t->isSingleShot());
        QVERIFY(t->isActive());
        t->stop();   // this test drives nothing by time
    }

    void connectpage()
    {
        // Both revision labels show placeholders until the unit answers.
        QCOMPARE(get<QLabel>("corerev")->text(), QStringLiteral("?.?"));
        QCOMPARE(get<QLabel>("mainrev")->text(), QStringLiteral("?.?"));
        QCOMPARE(get<QLabel>("corerev")->autoFillBackground(), false);
        // The version label's text comes from the version macros through aversion::versiontext.
        QCOMPARE(get<aversion>("aversion1")->text(),
                 aversion::versiontext(KOV_VERSION_MAJOR, KOV_VERSION_MINOR, KOV_VERSION_NONRELEASE));
        QVERIFY(get<aversion>("aversion1")->autoFillBackground());
        // Only index 1 of ProgressWheel1 exists, and it starts hidden.
        QVERIFY(get<QWidget>("ProgressWheel1", 1)->isHidden());
        QCOMPARE(get<QCheckBox>("yxtest")->text(), QStringLiteral("Show Test"));
        QVERIFY(!get<QCheckBox>("yxtest")->isChecked());
        QCOMPARE(get<QCheckBox>("mtrbtnenable")->text(), QStringLiteral("Enable TFT Screen Buttons"));
        QVERIFY(!get<QCheckBox>("mtrbtnenable")->isChecked());
        QCOMPARE(get<QGroupBox>("GroupBox1")->title(), QStringLiteral("Midi Port"));
        QCOMPARE(get<QGroupBox>("GroupBox5")->title(), QStringLiteral("S/W Revision"));
        QCOMPARE(get<QTextEdit>("TextArea5")->toPlainText(),
                 QStringLiteral("Updates\n1) Read user keys from KOV-1: Keep this program in sync with the KOV-1.\n"
                                "2) Save and load user keys by name instead of reference: Allows more flexibility. "
                                "User key files can be used on any version of the KOV-1."));
        // The three Connect-page bevel buttons start enabled.
        for (const char *b : {"kview", "BevelButton1", "BevelButton11"})
            QVERIFY(get<layout::bevelbutton>(b)->isEnabled());
        QCOMPARE(get<QPushButton>("BevelButton1")->text(), QStringLiteral("Read User keys"));
        QCOMPARE(get<QPushButton>("BevelButton11")->text(), QStringLiteral("Demo User keys"));
    }

    void userkeyspage()
    {
        // Pop-ups 8 and 9 and BevelButton8 start hidden; the sixteen other pop-ups show.
        QVERIFY(get<yxpopup>("puser", 8)->isHidden());
        QVERIFY(get<yxpopup>("puser", 9)->isHidden());
        QVERIFY(get<QWidget>("BevelButton8")->isHidden());
        for (int i : {0, 1, 2, 3, 4, 5, 6, 7, 10, 11, 12, 13, 14, 15, 16, 17})
            QVERIFY(!get<yxpopup>("puser", i)->isHidden());
        // The two fixed-key legends are shown but cannot be pressed.
        QVERIFY(!get<QWidget>("BevelButton6", 14)->isEnabled());
        QVERIFY(!get<QWidget>("BevelButton7", 12)->isEnabled());
        // puser(15) sits inside the oval rather than on the back rectangle.
        QCOMPARE(get<yxpopup>("puser", 15)->parentWidget(), get<QWidget>("Oval1"));
        QCOMPARE(get<QLabel>("tkbdversion")->text(), QStringLiteral("??"));
        QCOMPARE(get<QPushButton>("kbank")->text(), QStringLiteral("Bank 1"));
        QCOMPARE(get<QLineEdit>("GPO3")->text(), QStringLiteral("GPO-3"));
        QCOMPARE(get<QGroupBox>("GroupBox11")->title(), QStringLiteral("GPO-3 Function 7 Char"));
        QCOMPARE(get<layout::rectangle>("back")->fillcolor(), QColor(0x7F, 0x7F, 0x7F));
        QCOMPARE(get<layout::oval>("Oval2")->fillcolor(), QColor(Qt::white));
        const char *legends[][2] = {{"Label3", "User"}, {"Label4", "Page"}, {"Label5", "Fn-1"}, {"Label6", "Fn-2"},
                                    {"Label7", "Fn-3"}, {"Label8", "Select"}, {"Label9", "Ctrl"}, {"Label10", "Mute"},
                                    {"Label11", "Mute"}, {"Label12", "Spk Mute"}, {"Label13", "Spk Solo"}};
        // Every key legend is white, centred, wrapping text with no background of its own.
        for (auto &l : legends) {
            auto *label = get<QLabel>(l[0]);
            QCOMPARE(label->text(), QString::fromLatin1(l[1]));
            QCOMPARE(label->palette().color(QPalette::WindowText), QColor(Qt::white));
            QVERIFY(label->alignment() & Qt::AlignHCenter);
            QVERIFY(label->wordWrap());
            QVERIFY(!label->autoFillBackground());
        }
        // the pop-ups are the key pop-ups their index makes them
        for (int i = 0; i < 18; ++i) {
            // Each pop-up's index property equals its array index.
            QCOMPARE(get<yxpopup>("puser", i)->index(), i);
            QVERIFY(get<yxpopup>("puser", i)->active());
        }
        // the key picture: the knob's parts centred on (320, 485)
        QCOMPARE(inwindow(get<QWidget>("Oval1")).center(), QPoint(319, 484));
        QCOMPARE(inwindow(get<QWidget>("Oval2")).center(), QPoint(319, 484));
    }

    void namespage()
    {
        // Column count and column widths as percentages of each list's inner width.
        struct { const char *name; int columns; QList<int> widths; } lists[] = {
            {"lb_names", 3, {50, 30, 20}}, {"lb_input", 2, {50, 50}}, {"lb_output", 2, {50, 50}},
            {"lb_cues", 2, {50, 50}}, {"lb_qin", 2, {50, 50}}};
        for (auto &l : lists) {
            auto *list = get<yxlistbox>(l.name);
            QCOMPARE(list->columnCount(), l.columns);
            // Passes when the header is visible or at least not explicitly hidden, which also
            // holds while the window is not shown.
            QVERIFY(list->horizontalHeader()->isVisible() || !list->horizontalHeader()->isHidden());
            QVERIFY(list->verticalHeader()->isHidden());
            QCOMPARE(list->rowCount(), 0);   // the Open handlers fill them
            // Inner width is the list's width less both frame edges; each column but the last must
            // be that share, rounded down, and the last is not checked.
            const int total = list->width() - 2 * list->frameWidth();
            for (int c = 0; c + 1 < l.columns; ++c)
                QCOMPARE(list->columnWidth(c), total * l.widths[c] / 100);
        }
        QCOMPARE(get<QGroupBox>("gnames", 0)->title(), QStringLiteral("Speaker Names"));
        QCOMPARE(get<QGroupBox>("gnames", 1)->title(), QStringLiteral("Input Names"));
        QCOMPARE(get<QGroupBox>("gnames", 2)->title(), QStringLiteral("Output Names"));
        QCOMPARE(get<QGroupBox>("gnames", 3)->title(), QStringLiteral("Cue I/P Names"));
        QCOMPARE(get<QGroupBox>("GroupBox14")->title(), QStringLiteral("Cue Sends"));
        QCOMPARE(get<QGroupBox>("GroupBox23")->title(), QStringLiteral("KOV-1 Network Name"));
        QCOMPARE(get<QLineEdit>("TF_name")->text(), QStringLiteral("KOV-1"));
        QCOMPARE(get<QTextEdit>("TextArea1")->toPlainText(),
                 QStringLiteral("Edit the names as you require save and send to the KOV-1\n\nNote. On the KOV-1-Tolva "
                                "these names are set by the KOV1-Tolva2 program, If you have up to 8 channels they "
                                "can also be set by this program. "));
    }

    void setiphelpmeterspages()
    {
        auto *ip = get<QLineEdit>("ipaddr");
        // The address field starts as a zero address, disabled, and only reading is enabled until
        // an address has been read.
        QCOMPARE(ip->text(), QStringLiteral("000.000.000.000"));
        QVERIFY(!ip->isEnabled());
        QCOMPARE(ip->font().pixelSize(), 14);
        QVERIFY(ip->alignment() & Qt::AlignHCenter);
        QVERIFY(!get<QWidget>("ksetip")->isEnabled());
        QVERIFY(get<QWidget>("kreadip")->isEnabled());
        QCOMPARE(get<QGroupBox>("GroupBox12")->title(), QStringLiteral("IP Address"));
        QCOMPARE(get<QGroupBox>("GroupBox13")->title(), QStringLiteral("Notes"));
        QCOMPARE(get<QTextEdit>("TextArea2")->toPlainText(),
                 QStringLiteral("You can read and set the IP address of the KOV-1-Tolva or KOV-1-VRel. Read first, "
                                "If you cannot read the IP Address then read and write of the IP Address is not "
                                "enabled in the unit."));
        const QString help = get<QLabel>("Label2")->text();
        // The help label is one text split on newlines; the test checks its count and some lines
        // only.
        const QStringList lines = help.split(u'\n');
        QCOMPARE(lines.size(), 14);
        QCOMPARE(lines[0], QStringLiteral("KOV-1"));
        QCOMPARE(lines[5], QStringLiteral("On the KOV-1 panel you can program the "));
        QCOMPARE(lines[8], QStringLiteral("2) Speaker, Meter, Input and Output Names "));
        QCOMPARE(lines[11], QStringLiteral("1) With Talkback and Listen Back"));
        QCOMPARE(lines[12], QStringLiteral("3( With Talkback Only"));
        QCOMPARE(lines[13], QStringLiteral("3) Without Talkback or Listen back"));
        QVERIFY(get<QLabel>("Label2")->wordWrap());
        auto *screen = get<tftscreen>("tft");
        // Meter size 1 and a 510 by 503 screen, the design rectangle of tft.
        QCOMPARE(screen->metersize(), 1);
        QCOMPARE(screen->size(), QSize(510, 503));
        QCOMPARE(screen->adjustvalue(), 0);
        QVERIFY(screen->abflag());
    }

    void cuespage()
    {
        QCOMPARE(get<QGroupBox>("GroupBox21")->title(),
                 QStringLiteral("User Presets - Right Click or Ctrl-click to change"));
        // The six rows of six keys on the Cues page are all shown and read no caption prefix.
        for (const char *row : {"sls", "slsin", "hp", "q1", "q2", "q3"})
            for (int i = 0; i < 6; ++i) {
                QVERIFY(!get<yxkey>(row, i)->isHidden());
                QCOMPARE(get<yxkey>(row, i)->labelprefix(), QString());
            }
        // Each preset key reads "cuelabel" and carries its array index.
        for (int n = 0; n < 12; ++n) {
            QCOMPARE(get<yxkey>("kcues", n)->labelprefix(), QStringLiteral("cuelabel"));
            QCOMPARE(get<yxkey>("kcues", n)->index(), n);
        }
    }

    void autopage()
    {
        QCOMPARE(get<QGroupBox>("GroupBox22")->title(),
                 QStringLiteral("User Presets - Right Click or Ctrl-click to change"));
        for (int n = 0; n < 12; ++n)
            QCOMPARE(get<yxkey>("kauto", n)->labelprefix(), QStringLiteral("autolabel"));
        // Each yxkey3 column has five keys, all in state 0, with index equal to the row.
        for (const char *col : {"klb1", "klb2", "ksls", "kmain", "kinttb", "kexttb"})
            for (int r = 0; r < 5; ++r) {
                auto *k = get<yxkey3>(col, r);
                QVERIFY(k);
                QCOMPARE(k->state3(), 0);
                QCOMPARE(k->index(), r);
            }
    }

    void qrelpage()
    {
        QCOMPARE(get<QLabel>("Label15")->text(), QStringLiteral("Connect to the Q-Rel via the USB on the rear!"));
        QCOMPARE(get<QLabel>("Label15")->font().pixelSize(), 20);
        // All three Q-Rel boxes start unticked.
        for (const char *b : {"yxNoLFE", "yxnocenter", "yxnorear"})
            QVERIFY(!get<QCheckBox>(b)->isChecked());
        QCOMPARE(get<QCheckBox>("yxNoLFE")->text(), QStringLiteral("No LFE"));
        QCOMPARE(get<QCheckBox>("yxnocenter")->text(), QStringLiteral("No Center"));
        QCOMPARE(get<QCheckBox>("yxnorear")->text(), QStringLiteral("No Rear Speakers"));
        const char *listen[] = {"Front", "Side", "Back"};
        // The listen buttons are Front, Side and Back by index, none chosen.
        for (int i = 0; i < 3; ++i) {
            QCOMPARE(get<QRadioButton>("rb_listen", i)->text(), QString::fromLatin1(listen[i]));
            QVERIFY(!get<QRadioButton>("rb_listen", i)->isChecked());
        }
        // the stored settings show both test groups; the page's entry decides
        QVERIFY(!get<QWidget>("gblisten")->isHidden());
        QVERIFY(!get<QWidget>("gbgptest")->isHidden());
        QCOMPARE(get<QLabel>("Label1")->text(), QStringLiteral("GP Outputs"));
        QCOMPARE(get<QLabel>("Label14")->text(), QStringLiteral("GP Inputs"));
        // the lamps stand left to right in index order
        for (int i = 1; i < 7; ++i)
            QVERIFY(get<QWidget>("led", i)->x() > get<QWidget>("led", i - 1)->x());
        for (int i = 1; i < 8; ++i)
            QVERIFY(get<QWidget>("led2", i)->x() > get<QWidget>("led2", i - 1)->x());
        // The notes on this page run to five lines.
        QCOMPARE(get<QTextEdit>("TextArea4")->toPlainText().split(u'\n').size(), 5);
    }

    void nexilpage()
    {
        auto *menu = get<QComboBox>("punexil");
        // Four modes, with Off chosen at start.
        QCOMPARE(menu->count(), 4);
        QCOMPARE(menu->itemText(0), QStringLiteral("Off"));
        QCOMPARE(menu->itemText(1), QStringLiteral("8 Channel"));
        QCOMPARE(menu->itemText(2), QStringLiteral("5.1/7.1/7.1.4"));
        QCOMPARE(menu->itemText(3), QStringLiteral("5.1/7.1/9.1.2"));
        QCOMPARE(menu->currentIndex(), 0);
        QCOMPARE(get<layout::listbox>("lb_nexil")->columnCount(), 4);
        QCOMPARE(get<QLabel>("Label16")->font().pixelSize(), 20);
        QCOMPARE(get<QPushButton>("BevelButton10")->text(), QStringLiteral("Read Nexil"));
        QCOMPARE(get<QGroupBox>("GroupBox19")->title(), QStringLiteral("Output 5 and 6 Links"));
        QCOMPARE(get<QTextEdit>("TextArea3")->toPlainText(),
                 QStringLiteral("Connect directly to  Nexil, you can read the current settings and save new settings. "
                                "O/P 5&6 Links must be set in the NEXIL and in this program\n\nYou can save the Nexil "
                                "settings to disc for later recall. "));
        QCOMPARE(get<yxkey>("knexilsw")->isHidden(), false);
        // krearsw is not an array member, so its index property is -1.
        QCOMPARE(get<yxkey>("krearsw")->index(), -1);
    }

    // Choosing another page raises Change once; choosing the page shown raises nothing.
    void tabpanelchange()
    {
        // Counts: choosing page 3 gives 1, choosing 3 again and the missing page 10 add nothing,
        // and page 0 gives 2.
        QSignalSpy changes(panel(), &layout::tabpanel::Change);
        panel()->setvalue(3);
        QCOMPARE(changes.size(), 1);
        QVERIFY(!panel()->page(3)->isHidden());
        QVERIFY(panel()->page(0)->isHidden());
        panel()->setvalue(3);
        panel()->setvalue(10);   // no such page
        QCOMPARE(changes.size(), 1);
        panel()->setvalue(0);
        QCOMPARE(changes.size(), 2);
    }

    // The list box asks CellClick first; an answer of true keeps the click from the list.
    void listcellclick()
    {
        // A standalone list box, not taken from the window.
        layout::listbox list;
        list.setColumnCount(4);
        list.setRowCount(3);
        list.resize(434, 157);
        QList<QPair<int, int>> asked;
        bool answer = false;
        // Records the row and column of each click and returns the current answer; the two
        // trailing arguments are not used here.
        list.CellClick = [&](int row, int column, int, int) {
            asked.append({row, column});
            return answer;
        };
        list.show();
        QVERIFY(QTest::qWaitForWindowExposed(&list));
        const QPoint cell = list.visualRect(list.model()->index(1, 2)).center();
        QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, cell);
        QCOMPARE(asked, (QList<QPair<int, int>>{{1, 2}}));
        // Answered false, the click on (1, 2) also made row 1 current.
        QCOMPARE(list.currentRow(), 1);   // false: the list handled the click too
        answer = true;
        const QPoint other = list.visualRect(list.model()->index(2, 0)).center();
        QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, other);
        QCOMPARE(asked.size(), 2);
        // Answered true, the click on row 2 was asked about but left row 1 current.
        QCOMPARE(list.currentRow(), 1);   // true: the list left it alone
    }

    // Within a container the keyboard follows the stored order values.
    void keyboardorder()
    {
        // Steps through the focus chain past widgets that take no Tab focus; returns the widget
        // itself when no other stop exists.
        auto next = [](QWidget *w) {
            QWidget *n = w->nextInFocusChain();
            while (n != w && !(n->focusPolicy() & Qt::TabFocus))
                n = n->nextInFocusChain();
            return n;
        };
        // kreadfile (order 23) sits below kreadfile1 (order 24) on screen, yet Tab reaches it
        // first, so the order values decide, not the positions.
        QCOMPARE(next(get<QWidget>("PushButton1")), get<QWidget>("kreadfile"));   // "Read File" before "Write File"
        QCOMPARE(next(get<QWidget>("kreadfile")), get<QWidget>("kreadfile1"));
        QCOMPARE(next(get<QWidget>("kreadfile1")), get<QWidget>("PushButton2"));
        QCOMPARE(next(get<QWidget>("kreadip")), get<QWidget>("ksetip"));
        QCOMPARE(next(get<QWidget>("yxNoLFE")), get<QWidget>("yxnocenter"));
        // kclose is order 232 and ksend 233, so the bottom row is walked in that order too.
        QCOMPARE(next(get<QWidget>("kclose")), get<QWidget>("ksend"));
    }

    // Tab and Shift+Tab walk the stops of the page shown and the window's
    // bottom row, text areas and lists included, and type nothing into them.
    void tabwalk_data()
    {
        // Pages are tab values; each list ends where it began, proving the walk goes round.
        QTest::addColumn<int>("page");
        QTest::addColumn<QStringList>("stops");   // from the first, once round to it again
        QTest::newRow("Connect") << 0
                                 << QStringList{"kreadeprom", "yxtest", "TextArea5", "mtrbtnenable",
                                                "kclose", "ksend", "kreadeprom"};
        QTest::newRow("Names") << 2
                               << QStringList{"lb_names", "lb_input", "lb_output", "TextArea1", "lb_cues",
                                              "lb_qin", "TF_name", "kclose", "ksend", "lb_names"};
        QTest::newRow("Nexil") << 9 << QStringList{"lb_nexil", "punexil", "TextArea3", "kclose", "ksend", "lb_nexil"};
    }

    // Walks the page's stops forward with Tab and backward with Shift+Tab, then checks that no
    // text area changed and no list moved its current cell.
    void tabwalk()
    {
        QFETCH(int, page);
        QFETCH(QStringList, stops);
        QVERIFY(showactive(page));
        // Every text area's text is kept so a key typed into one would show as a change at the
        // end.
        QHash<QString, QString> texts;
        for (QObject *o : reg.creationorder())
            if (auto *t = qobject_cast<QTextEdit *>(o))
                texts.insert(t->objectName(), t->toPlainText());
        // a list with rows and a current cell, as the pages fill them
        for (QObject *o : reg.creationorder())
            if (auto *l = qobject_cast<QTableWidget *>(o)) {
                // Three rows and a current cell, so a Tab that moved between cells would be seen
                // instead of leaving the list.
                l->setRowCount(3);
                l->setCurrentCell(1, 0);
            }

        // Assumes the first name already has focus; each step presses the key on whatever has
        // focus and records the new focus's name, stopping early if nothing has focus, which
        // leaves the list short.
        auto walk = [](const QStringList &names, Qt::Key key, Qt::KeyboardModifiers modifiers) {
            QStringList seen{names.first()};
            for (int i = 1; i < names.size(); ++i) {
                QWidget *from = QApplication::focusWidget();
                if (!from)
                    break;
                QTest::keyClick(from, key, modifiers);
                seen << (QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString());
            }
            return seen;
        };
        // Focus is given as by Tab so the walk starts the way a user's would.
        get<QWidget>(qPrintable(stops.first()))->setFocus(Qt::TabFocusReason);
        QCOMPARE(QApplication::focusWidget(), get<QWidget>(qPrintable(stops.first())));
        QCOMPARE(walk(stops, Qt::Key_Tab, Qt::NoModifier), stops);
        // The reversed list starts where the forward walk ended, since the first and last stop are
        // the same widget.
        QStringList back(stops.crbegin(), stops.crend());
        QCOMPARE(walk(back, Qt::Key_Backtab, Qt::ShiftModifier), back);

        for (auto it = texts.cbegin(); it != texts.cend(); ++it)
            QCOMPARE(get<QTextEdit>(qPrintable(it.key()))->toPlainText(), it.value());
        for (QObject *o : reg.creationorder())
            if (auto *l = qobject_cast<QTableWidget *>(o)) {
                // Current cell still (1, 0): Tab left the list instead of moving within it.
                QCOMPARE(l->currentRow(), 1);
                QCOMPARE(l->currentColumn(), 0);
                // Rows removed and page 0 chosen again so later tests see the window as built.
                l->setRowCount(0);
            }
        panel()->setvalue(0);
    }

    // A cell being edited passes Tab and Shift+Tab on as the list does, the
    // edit kept.
    void tabfromcelleditor_data()
    {
        // Each row gives the page, the list to edit, the key's direction and the stop focus must
        // reach.
        QTest::addColumn<int>("page");
        QTest::addColumn<QString>("list");
        QTest::addColumn<bool>("forward");
        QTest::addColumn<QString>("stop");
        QTest::newRow("Tab from the input names") << 2 << "lb_input" << true << "lb_output";
        QTest::newRow("Shift+Tab from the input names") << 2 << "lb_input" << false << "lb_names";
        QTest::newRow("Tab from the Nexil list") << 9 << "lb_nexil" << true << "punexil";
    }

    void tabfromcelleditor()
    {
        QFETCH(int, page);
        QFETCH(QString, list);
        QFETCH(bool, forward);
        QFETCH(QString, stop);
        QVERIFY(showactive(page));
        auto *l = get<QTableWidget>(qPrintable(list));
        l->setRowCount(3);
        // A cell with text to edit; the editor that opens is expected to be a line edit inside the
        // list.
        l->setItem(1, 1, new QTableWidgetItem(QStringLiteral("old")));
        l->setFocus(Qt::TabFocusReason);
        l->setCurrentCell(1, 1);
        l->editItem(l->item(1, 1));
        auto *editor = qobject_cast<QLineEdit *>(QApplication::focusWidget());
        QVERIFY(editor);
        QVERIFY(l->isAncestorOf(editor));
        // The new text is only typed into the editor, not committed, before the key.
        editor->setText(QStringLiteral("new"));
        if (forward)
            QTest::keyClick(editor, Qt::Key_Tab);
        else
            QTest::keyClick(editor, Qt::Key_Backtab, Qt::ShiftModifier);
        // The editor passes the key on as the list itself would: from lb_input, Tab reaches
        // lb_output and Shift+Tab lb_names, as in the Names tab walk.
        QCOMPARE(QApplication::focusWidget(), get<QWidget>(qPrintable(stop)));
        // The edit was committed, and the current cell stayed at (1, 1).
        QCOMPARE(l->item(1, 1)->text(), QStringLiteral("new"));
        QCOMPARE(l->currentRow(), 1);
        QCOMPARE(l->currentColumn(), 1);
        l->setRowCount(0);
        panel()->setvalue(0);
    }

    // Within a list the arrow keys still move from cell to cell.
    void arrowsinlist_data()
    {
        QTest::addColumn<int>("page");
        QTest::addColumn<QString>("list");
        QTest::newRow("Nexil list") << 9 << "lb_nexil";
        QTest::newRow("speaker names") << 2 << "lb_names";
    }

    void arrowsinlist()
    {
        QFETCH(int, page);
        QFETCH(QString, list);
        QVERIFY(showactive(page));
        auto *l = get<QTableWidget>(qPrintable(list));
        l->setRowCount(3);
        l->setCurrentCell(0, 0);
        l->setFocus(Qt::TabFocusReason);
        // Down, Right, Up, Left from (0, 0) must visit (1, 0), (1, 1), (0, 1), (0, 0), and focus
        // stays in the list throughout.
        QTest::keyClick(l, Qt::Key_Down);
        QCOMPARE(l->currentRow(), 1);
        QTest::keyClick(l, Qt::Key_Right);
        QCOMPARE(l->currentColumn(), 1);
        QTest::keyClick(l, Qt::Key_Up);
        QCOMPARE(l->currentRow(), 0);
        QTest::keyClick(l, Qt::Key_Left);
        QCOMPARE(l->currentColumn(), 0);
        QCOMPARE(QApplication::focusWidget(), l);
        l->setRowCount(0);
        panel()->setvalue(0);
    }

    // The window is resized by the program only (page "Meters"); anchored
    // controls follow and return to their stored places, also those on pages
    // hidden while the window was resized.
    void anchors_data()
    {
        QTest::addColumn<QSize>("size");
        // Sizes the Meters page sets; offsets are measured from 687 by 677.
        QTest::newRow("meter size 10") << QSize(687, 372);
        QTest::newRow("meter size 15") << QSize(762, 508);
        QTest::newRow("meter size 25") << QSize(1242, 780);
    }

    void anchors()
    {
        QFETCH(QSize, size);
        QWidget &w = win->window;
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        // Each widget's window rectangle before resizing, compared again at the end.
        QHash<QObject *, QRect> stored;
        for (QObject *o : reg.creationorder())
            if (auto *c = qobject_cast<QWidget *>(o))
                stored.insert(c, inwindow(c));

        // Example: 762 by 508 gives dw = 75 and dh = -169, so kclose should stand at (665, 470).
        const int dw = size.width() - 687, dh = size.height() - 677;
        // Meters is shown while the window is resized.
        panel()->setvalue(5);
        w.resize(size);
        // The panel stretches both ways, kclose and the size buttons move with the right and
        // bottom edges, ksend only with the bottom, and the meter screen stays put.
        QCOMPARE(inwindow(panel()), QRect(8, 2, 662 + dw, 625 + dh));
        QCOMPARE(inwindow(get<QWidget>("kclose")), QRect(590 + dw, 639 + dh, 80, 22));
        QCOMPARE(inwindow(get<QWidget>("ksend")), QRect(216, 639 + dh, 196, 22));
        QCOMPARE(inwindow(get<QWidget>("ksize", 3)), QRect(546 + dw, 639 + dh, 29, 22));
        QCOMPARE(inwindow(get<QWidget>("tft")), QRect(15, 35, 510, 503));

        // a page shown while the window has the other size
        panel()->setvalue(1);
        // Shown only now, the key picture moves with the bottom edge while GroupBox10 stays.
        QCOMPARE(inwindow(get<QWidget>("back")), QRect(65, 248 + dh, 510, 366));
        QCOMPARE(inwindow(get<QWidget>("GroupBox10")), QRect(65, 39, 130, 181));
        panel()->setvalue(2);
        // On Names the speaker group and its list widen, TextArea1 moves down and widens, and
        // GroupBox14 moves right.
        QCOMPARE(inwindow(get<QWidget>("gnames", 0)), QRect(60, 32, 592 + dw, 194));
        QCOMPARE(inwindow(get<QWidget>("lb_names")), QRect(69, 62, 572 + dw, 151));
        QCOMPARE(inwindow(get<QWidget>("TextArea1")), QRect(15, 525 + dh, 637 + dw, 92));
        QCOMPARE(inwindow(get<QWidget>("GroupBox14")), QRect(361 + dw, 330, 290, 121));
        panel()->setvalue(6);
        // anchored right inside a box that does not stretch: it stays
        QCOMPARE(inwindow(get<QWidget>("kcues", 3)), QRect(512, 424, 123, 30));
        QCOMPARE(inwindow(get<QWidget>("kcues", 2)), QRect(351, 424, 123, 30));
        panel()->setvalue(0);
        // GroupBox5 moves down, and corerev moves with its box.
        QCOMPARE(inwindow(get<QWidget>("GroupBox5")), QRect(17, 504 + dh, 597, 113));
        QCOMPARE(inwindow(get<QWidget>("corerev")), QRect(39, 552 + dh, 266, 16));   // in its box, anchored on no side

        // back to the default size: every control stands where it was stored
        w.resize(687, 677);
        // Each page is shown at the default size before its controls are compared with their
        // stored places.
        for (int k = 0; k < 10; ++k)
            panel()->setvalue(k);
        panel()->setvalue(0);
        for (auto it = stored.cbegin(); it != stored.cend(); ++it)
            QCOMPARE(inwindow(static_cast<QWidget *>(it.key())), it.value());
        // Hidden again after the last resize case.
        w.hide();
    }
};

// Builds the test's main function, which creates the application object the widgets need and runs
// the slots in declaration order.
QTEST_MAIN(tst_layout)
#include "tst_layout.moc"
