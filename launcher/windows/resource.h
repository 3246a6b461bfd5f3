// Numbers of the launcher's resources and controls, shared by the code and
// the resource script.
#pragma once

#define IDS_APP_TITLE             103
#define IDD_ABOUTBOX              103
#define IDM_ABOUT                 104
#define IDM_EXIT                  105
#define IDI_TAVROLAUNCHER         107
#define IDI_SMALL                 108
#define IDC_TAVROLAUNCHER         109
#define IDI_ABOUT                 128

#define IDC_ARGS_EDIT             6
#define IDC_LAUNCH                200
#define IDC_LAUNCH_ACCESSIBILITY  300
