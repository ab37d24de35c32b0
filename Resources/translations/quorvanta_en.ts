<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="ko">
<context>
    <name>ADBError</name>
    <message>
        <source>adb를 사용할 수 없습니다: </source>
        <translation>adb is not available: </translation>
    </message>
    <message>
        <source>adb 실행에 실패했습니다: </source>
        <translation>adb could not be started: </translation>
    </message>
    <message>
        <source>adb 오류(코드 %1): </source>
        <translation>adb error (code %1): </translation>
    </message>
    <message>
        <source>알 수 없는 오류</source>
        <translation>unknown error</translation>
    </message>
</context>
<context>
    <name>ADBManager</name>
    <message>
        <source>연결됨</source>
        <translation>Connected</translation>
    </message>
    <message>
        <source>연결 실패: </source>
        <translation>Connection failed: </translation>
    </message>
    <message>
        <source>. 같은 Wi-Fi 네트워크인지, 무선 디버깅이 켜져 있는지 확인하세요.</source>
        <translation>. Make sure both are on the same Wi-Fi network and wireless debugging is on.</translation>
    </message>
    <message>
        <source>페어링 성공</source>
        <translation>Paired successfully</translation>
    </message>
    <message>
        <source>페어링 코드가 올바르지 않습니다. 코드를 다시 확인하세요.</source>
        <translation>The pairing code is incorrect. Check the code and try again.</translation>
    </message>
    <message>
        <source>페어링 실패: </source>
        <translation>Pairing failed: </translation>
    </message>
    <message>
        <source>페어링에 실패했습니다.</source>
        <translation>Pairing failed.</translation>
    </message>
</context>
<context>
    <name>ActiveCallOverlay</name>
    <message>
        <source>음소거</source>
        <translation>Mute</translation>
    </message>
    <message>
        <source>스피커</source>
        <translation>Speaker</translation>
    </message>
    <message>
        <source>블루투스</source>
        <translation>Bluetooth</translation>
    </message>
    <message>
        <source>전화를 거절해요</source>
        <translation>Decline the call</translation>
    </message>
    <message>
        <source>전화를 받아요</source>
        <translation>Answer the call</translation>
    </message>
    <message>
        <source>통화를 끊어요</source>
        <translation>End the call</translation>
    </message>
</context>
<context>
    <name>AdbPairingSupport</name>
    <message>
        <source>이 컴퓨터의 adb(버전 %1)는 무선 페어링을 지원하지 않습니다. 페어링에는 adb 30 이상이 필요합니다. 이미 페어링한 폰은 ‘IP:포트’로 직접 연결할 수 있어요.</source>
        <translation>This computer&apos;s adb (version %1) doesn&apos;t support wireless pairing. Pairing needs adb 30 or later. Phones you have already paired can connect directly with ‘IP:port’.</translation>
    </message>
</context>
<context>
    <name>AppTile</name>
    <message>
        <source>휴대폰에서 열기: %1</source>
        <translation>Open on phone: %1</translation>
    </message>
    <message>
        <source>새 창에서 열기</source>
        <translation>Open in New Window</translation>
    </message>
    <message>
        <source>이 앱을 별도 창으로 열어요 — 여러 앱을 동시에 띄워 멀티태스킹할 수 있어요</source>
        <translation>Opens this app in a window of its own — open several apps at once to multitask</translation>
    </message>
    <message>
        <source>삭제</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>휴대폰에서 열기</source>
        <translation>Open on Phone</translation>
    </message>
</context>
<context>
    <name>AppWindowController</name>
    <message>
        <source>휴대폰에 새 화면이 만들어지지 않았어요. 다시 시도하거나 ‘폰 화면으로 열기’로 휴대폰에서 열어 주세요.</source>
        <translation>The phone didn't make a new screen. Try again, or open the app on the phone with “Open on Phone Screen”.</translation>
    </message>
</context>
<context>
    <name>AppWindowView</name>
    <message>
        <source>‘%1’ 창을 여는 중…</source>
        <translation>Opening the ‘%1’ window…</translation>
    </message>
    <message>
        <source>다시 시작</source>
        <translation>Restart</translation>
    </message>
    <message>
        <source>앱 창을 열지 못했어요</source>
        <translation>Couldn&apos;t open the app window</translation>
    </message>
    <message>
        <source>폰 화면으로 열기</source>
        <translation>Open on Phone Screen</translation>
    </message>
</context>
<context>
    <name>AppsPromoCard</name>
    <message>
        <source>여러 앱을 동시에, 각자 창으로</source>
        <translation>Several apps at once, each in its own window</translation>
    </message>
    <message>
        <source>앱에 마우스를 올리면 나오는 ⊞ ‘새 창’ 버튼을 누르세요. 그 앱이 컴퓨터의 독립 창으로 떠서, 여러 개를 띄워 멀티태스킹할 수 있어요.</source>
        <translation>Point at an app and press the ⊞ ‘New Window’ button that appears. The app opens in a window of its own on this computer, so you can open several and multitask.</translation>
    </message>
    <message>
        <source>이 안내 숨기기</source>
        <translation>Hide this tip</translation>
    </message>
</context>
<context>
    <name>AppsView</name>
    <message>
        <source>앱</source>
        <translation>Apps</translation>
    </message>
    <message>
        <source>새로고침</source>
        <translation>Refresh</translation>
    </message>
    <message>
        <source>휴대폰에 설치된 앱 목록을 다시 불러와요</source>
        <translation>Reloads the list of apps installed on the phone</translation>
    </message>
    <message>
        <source>앱 목록을 불러오는 중…</source>
        <translation>Loading apps…</translation>
    </message>
    <message>
        <source>앱 목록이 비어 있어요</source>
        <translation>No apps listed</translation>
    </message>
    <message>
        <source>새로고침을 눌러 휴대폰에 설치된 앱을 불러오세요.</source>
        <translation>Press Refresh to load the apps installed on the phone.</translation>
    </message>
    <message>
        <source>앱 검색</source>
        <translation>Search apps</translation>
    </message>
    <message>
        <source>검색어를 지워요</source>
        <translation>Clear the search</translation>
    </message>
    <message numerus="yes">
        <source>%n개</source>
        <translation>
            <numerusform>%n app</numerusform>
            <numerusform>%n apps</numerusform>
        </translation>
    </message>
    <message>
        <source>‘%1’을(를) 삭제할까요?</source>
        <translation>Delete ‘%1’?</translation>
    </message>
    <message>
        <source>휴대폰에서 이 앱과 데이터가 삭제돼요. 이 작업은 되돌릴 수 없어요.</source>
        <translation>The app and its data will be removed from the phone. This cannot be undone.</translation>
    </message>
    <message>
        <source>삭제</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>취소</source>
        <translation type="vanished">Cancel</translation>
    </message>
</context>
<context>
    <name>BridgeError</name>
    <message>
        <source>브리지에 연결되어 있지 않습니다.</source>
        <translation>Not connected to the bridge.</translation>
    </message>
    <message>
        <source>응답 시간이 초과되었습니다.</source>
        <translation>The response timed out.</translation>
    </message>
</context>
<context>
    <name>BridgeGate</name>
    <message>
        <source>아직 연결된 기기가 없어요</source>
        <translation>No device connected yet</translation>
    </message>
    <message>
        <source>이 기능을 쓰려면 휴대폰 연결이 필요해요. ‘기기’ 탭에서 무선으로 연결해 주세요.</source>
        <translation>This feature needs a connected phone. Connect one wirelessly in the ‘Devices’ tab.</translation>
    </message>
    <message>
        <source>컴패니언 앱과 연결하고 있어요…</source>
        <translation>Connecting to the companion app…</translation>
    </message>
    <message>
        <source>컴패니언 앱과 연결하기</source>
        <translation>Connect to the companion app</translation>
    </message>
    <message>
        <source>휴대폰의 Quorvanta 컴패니언 앱에 표시된 연결 코드를 입력해 주세요.</source>
        <translation>Enter the connection code shown in the Quorvanta companion app on your phone.</translation>
    </message>
    <message>
        <source>설치하고 여는 중…</source>
        <translation>Installing and opening…</translation>
    </message>
    <message>
        <source>휴대폰에 컴패니언 앱 설치하고 열기</source>
        <translation>Install and open the companion app on the phone</translation>
    </message>
    <message>
        <source>휴대폰에서 컴패니언 앱 열기</source>
        <translation>Open the companion app on the phone</translation>
    </message>
    <message>
        <source>이 빌드에는 컴패니언 앱 설치 파일이 없어요. 휴대폰에 Quorvanta 컴패니언 앱을 먼저 설치한 뒤 다시 눌러 주세요.</source>
        <translation>This build does not include the companion app&apos;s installer. Install the Quorvanta companion app on your phone first, then press again.</translation>
    </message>
    <message>
        <source>연결 코드 입력</source>
        <translation>Enter connection code</translation>
    </message>
    <message>
        <source>연결 코드</source>
        <translation>Connection code</translation>
    </message>
    <message>
        <source>연결</source>
        <translation>Connect</translation>
    </message>
</context>
<context>
    <name>BridgeManager</name>
    <message>
        <source>연결 코드가 만료된 것 같아요. 휴대폰의 컴패니언 앱에 표시된 연결 코드를 다시 입력해 주세요.</source>
        <translation>The connection code seems to have expired. Enter the code shown in the companion app on your phone again.</translation>
    </message>
    <message>
        <source>연결이 끊겼습니다: </source>
        <translation>Disconnected: </translation>
    </message>
    <message>
        <source>요청을 보내지 못했어요.</source>
        <translation>The request could not be sent.</translation>
    </message>
    <message>
        <source>휴대폰에서 ‘%1’을(를) 열었어요</source>
        <translation>Opened ‘%1’ on the phone</translation>
    </message>
    <message>
        <source>앱을 열지 못했어요</source>
        <translation>Couldn&apos;t open the app</translation>
    </message>
    <message>
        <source>휴대폰에서 확인하세요</source>
        <translation>Check it on the phone</translation>
    </message>
    <message>
        <source>휴대폰에서 핫스팟 설정을 열었어요</source>
        <translation>Opened hotspot settings on the phone</translation>
    </message>
    <message>
        <source>핫스팟 설정을 열지 못했어요</source>
        <translation>Couldn&apos;t open hotspot settings</translation>
    </message>
    <message>
        <source>스크린샷을 찍지 못했어요</source>
        <translation>Couldn&apos;t take a screenshot</translation>
    </message>
    <message>
        <source>스크린샷을 저장하지 못했어요</source>
        <translation>Couldn&apos;t save the screenshot</translation>
    </message>
    <message>
        <source>스크린샷을 클립보드에 복사했지만 파일로 저장하지 못했어요</source>
        <translation>Copied the screenshot to the clipboard but couldn&apos;t save it as a file</translation>
    </message>
    <message>
        <source>스크린샷을 저장하고 클립보드에 복사했어요</source>
        <translation>Saved the screenshot and copied it to the clipboard</translation>
    </message>
    <message>
        <source>화면 녹화를 시작했어요</source>
        <translation>Started screen recording</translation>
    </message>
    <message>
        <source>화면 녹화를 저장했어요</source>
        <translation>Saved the screen recording</translation>
    </message>
    <message>
        <source>화면 녹화를 가져오지 못했어요. 파일은 휴대폰에 남아 있어요</source>
        <translation>Couldn&apos;t fetch the screen recording. The file is still on the phone</translation>
    </message>
    <message>
        <source>휴대폰 배터리 부족</source>
        <translation>Phone battery low</translation>
    </message>
    <message>
        <source>배터리가 %1%예요. 충전이 필요해요.</source>
        <translation>Battery is at %1%. Time to charge.</translation>
    </message>
    <message>
        <source>충전 완료</source>
        <translation>Fully charged</translation>
    </message>
    <message>
        <source>휴대폰이 100% 충전됐어요.</source>
        <translation>Your phone is 100% charged.</translation>
    </message>
    <message>
        <source>충전 %1% 도달</source>
        <translation>Charged to %1%</translation>
    </message>
    <message>
        <source>배터리를 오래 쓰려면 지금 충전기를 분리해도 좋아요.</source>
        <translation>To keep the battery healthy, you can unplug the charger now.</translation>
    </message>
</context>
<context>
    <name>BridgeSocket</name>
    <message>
        <source>컴패니언 앱에 연결하지 못했어요.</source>
        <translation>Could not connect to the companion app.</translation>
    </message>
    <message>
        <source>연결 오류가 생겼어요.</source>
        <translation>A connection error occurred.</translation>
    </message>
    <message>
        <source>휴대폰이 연결을 닫았어요 (코드 %1)</source>
        <translation>The phone closed the connection (code %1)</translation>
    </message>
</context>
<context>
    <name>BugReport</name>
    <message>
        <source>리포트를 저장하지 못했어요: %1</source>
        <translation>Couldn&apos;t save the report: %1</translation>
    </message>
    <message>
        <source>리포트를 보낼 수 없어요. ‘복사’나 ‘파일로 저장’으로 전해 주세요.</source>
        <translation>The report can’t be sent. Pass it on with ‘Copy’ or ‘Save to File’.</translation>
    </message>
</context>
<context>
    <name>BugReportView</name>
    <message>
        <source>버그 리포트 보내기</source>
        <translation>Send a Bug Report</translation>
    </message>
    <message>
        <source>무슨 문제가 있었는지 적어주세요. 아래 진단 정보가 함께 전달돼 원인을 빨리 찾는 데 도움이 됩니다.</source>
        <translation>Describe what went wrong. The diagnostics below are sent along and help find the cause quickly.</translation>
    </message>
    <message>
        <source>예: 미러링이 검은 화면에서 멈춰요…</source>
        <translation>e.g. Mirroring freezes on a black screen…</translation>
    </message>
    <message>
        <source>진단 정보 (자동 수집됨)</source>
        <translation>Diagnostics (collected automatically)</translation>
    </message>
    <message>
        <source>수집 중…</source>
        <translation>Collecting…</translation>
    </message>
    <message>
        <source>복사됨</source>
        <translation>Copied</translation>
    </message>
    <message>
        <source>복사</source>
        <translation>Copy</translation>
    </message>
    <message>
        <source>문제 설명과 진단 정보를 클립보드에 복사해요</source>
        <translation>Copies the description and diagnostics to the clipboard</translation>
    </message>
    <message>
        <source>파일로 저장</source>
        <translation>Save to File</translation>
    </message>
    <message>
        <source>리포트를 텍스트 파일로 저장해요</source>
        <translation>Saves the report as a text file</translation>
    </message>
    <message>
        <source>취소</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>보내기</source>
        <translation>Send</translation>
    </message>
    <message>
        <source>진단 정보와 함께 버그 리포트를 보내요</source>
        <translation>Sends the bug report with the diagnostics</translation>
    </message>
</context>
<context>
    <name>BuildNumberScene</name>
    <message>
        <source>개발자 모드를 켰습니다! 🎉</source>
        <translation>Developer mode is on! 🎉</translation>
    </message>
    <message numerus="yes">
        <source>개발자가 되기까지 %n단계 남았습니다</source>
        <translation>
            <numerusform>%n step left to become a developer</numerusform>
            <numerusform>%n steps left to become a developer</numerusform>
        </translation>
    </message>
    <message>
        <source>소프트웨어 정보</source>
        <translation>Software information</translation>
    </message>
    <message>
        <source>모델명</source>
        <translation>Model name</translation>
    </message>
    <message>
        <source>Android 버전</source>
        <translation>Android version</translation>
    </message>
    <message>
        <source>빌드 번호</source>
        <translation>Build number</translation>
    </message>
    <message>
        <source>개발자 모드가 켜졌습니다</source>
        <translation>You are now a developer</translation>
    </message>
    <message>
        <source>탭하여 개발자 되기</source>
        <translation>Tap to become a developer</translation>
    </message>
</context>
<context>
    <name>BundledTool</name>
    <message>
        <source>번들 리소스를 찾을 수 없습니다: </source>
        <translation>A bundled resource is missing: </translation>
    </message>
    <message>
        <source>. 앱이 손상되었을 수 있으니 재설치하세요.</source>
        <translation>. The app may be damaged; please reinstall it.</translation>
    </message>
</context>
<context>
    <name>CallLogRow</name>
    <message>
        <source>스팸 의심 번호 — 전화 걸기 전 확인</source>
        <translation>Suspected spam number — check before calling</translation>
    </message>
    <message>
        <source>내 휴대폰으로 전화 걸기</source>
        <translation>Call from my phone</translation>
    </message>
    <message>
        <source>스팸 의심 번호로 전화 걸기</source>
        <translation>Call the suspected spam number</translation>
    </message>
</context>
<context>
    <name>CallPresentation</name>
    <message>
        <source>발신</source>
        <translation>Outgoing</translation>
    </message>
    <message>
        <source>부재중</source>
        <translation>Missed</translation>
    </message>
    <message>
        <source>수신</source>
        <translation>Incoming</translation>
    </message>
    <message>
        <source>수신 전화…</source>
        <translation>Incoming call…</translation>
    </message>
    <message>
        <source>벨 울리는 중…</source>
        <translation>Ringing…</translation>
    </message>
    <message>
        <source>발신 중…</source>
        <translation>Calling…</translation>
    </message>
    <message>
        <source>통화 중</source>
        <translation>In call</translation>
    </message>
    <message>
        <source>대기 중</source>
        <translation>On hold</translation>
    </message>
    <message>
        <source>휴대폰</source>
        <translation>Mobile</translation>
    </message>
    <message>
        <source>집</source>
        <translation>Home</translation>
    </message>
    <message>
        <source>직장</source>
        <translation>Work</translation>
    </message>
    <message>
        <source>기타</source>
        <translation>Other</translation>
    </message>
</context>
<context>
    <name>CallsContactsView</name>
    <message>
        <source>전화·연락처</source>
        <translation>Calls &amp; Contacts</translation>
    </message>
    <message>
        <source>보기</source>
        <translation>View</translation>
    </message>
    <message>
        <source>전화</source>
        <translation>Calls</translation>
    </message>
    <message>
        <source>연락처</source>
        <translation>Contacts</translation>
    </message>
    <message>
        <source>전화와 연락처를 전환해요</source>
        <translation>Switch between calls and contacts</translation>
    </message>
    <message>
        <source>내보내기</source>
        <translation>Export</translation>
    </message>
    <message>
        <source>통화 기록을 CSV 파일로 저장해요</source>
        <translation>Save the call log as a CSV file</translation>
    </message>
    <message>
        <source>연락처를 vCard 파일로 저장해요</source>
        <translation>Save the contacts as a vCard file</translation>
    </message>
    <message>
        <source>새로고침</source>
        <translation>Refresh</translation>
    </message>
    <message>
        <source>최근 통화 기록을 다시 불러와요</source>
        <translation>Reload the recent calls</translation>
    </message>
</context>
<context>
    <name>CallsPane</name>
    <message>
        <source>최근 통화</source>
        <translation>Recent calls</translation>
    </message>
    <message>
        <source>최근 통화가 없어요</source>
        <translation>No recent calls</translation>
    </message>
    <message>
        <source>전화를 걸거나 받으면 여기에 기록돼요.</source>
        <translation>Calls you make or receive are listed here.</translation>
    </message>
    <message>
        <source>통화 기록 권한이 필요해요</source>
        <translation>Call log permission needed</translation>
    </message>
    <message>
        <source>최근 통화를 보려면 휴대폰 Quorvanta 앱에서 ‘전화/통화 기록’ 권한을 허용해 주세요.</source>
        <translation>To see recent calls, allow the ‘Phone/Call log’ permission in the Quorvanta app on your phone.</translation>
    </message>
    <message>
        <source>스팸으로 의심되는 번호예요</source>
        <translation>This number looks like spam</translation>
    </message>
    <message>
        <source>%1 번호로 전화를 걸까요?</source>
        <translation>Call %1?</translation>
    </message>
    <message>
        <source>그래도 전화 걸기</source>
        <translation>Call anyway</translation>
    </message>
    <message>
        <source>취소</source>
        <translation type="vanished">Cancel</translation>
    </message>
</context>
<context>
    <name>CameraApprovalTutorial</name>
    <message>
        <source>‘웹캠·마이크로 사용’을 누르면 폰 카메라가 ‘Quorvanta 카메라’로 켜져요.</source>
        <translation>Press ‘Use as webcam and microphone’ and the phone&apos;s camera turns on as ‘Quorvanta 카메라’.</translation>
    </message>
    <message>
        <source>화상 통화 앱의 설정에서 ‘비디오’를 열고 카메라 목록을 누르세요.</source>
        <translation>In the video call app&apos;s settings, open ‘Video’ and click the camera list.</translation>
    </message>
    <message>
        <source>목록에서 ‘Quorvanta 카메라’를 고르면 끝이에요.</source>
        <translation>Choose ‘Quorvanta 카메라’ in the list and you are done.</translation>
    </message>
    <message>
        <source>카메라 설정 열기</source>
        <translation>Open camera settings</translation>
    </message>
    <message>
        <source>목록에 없으면 그 앱을 다시 시작하세요. 데스크톱 설정에서 카메라 접근이 꺼져 있으면 켜 주세요.</source>
        <translation>If it is not in the list, restart that app. If camera access is off in the desktop&apos;s settings, turn it on.</translation>
    </message>
    <message>
        <source>설정</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>오디오</source>
        <translation>Audio</translation>
    </message>
    <message>
        <source>비디오</source>
        <translation>Video</translation>
    </message>
    <message>
        <source>알림</source>
        <translation>Notifications</translation>
    </message>
    <message>
        <source>카메라</source>
        <translation>Camera</translation>
    </message>
    <message>
        <source>내장 카메라</source>
        <translation>Built-in camera</translation>
    </message>
    <message>
        <source>USB 웹캠</source>
        <translation>USB webcam</translation>
    </message>
</context>
<context>
    <name>CheckForUpdatesButton</name>
    <message>
        <source>업데이트 확인…</source>
        <translation>Check for Updates…</translation>
    </message>
</context>
<context>
    <name>ChromedTutorial</name>
    <message>
        <source>닫기</source>
        <translation>Close</translation>
    </message>
</context>
<context>
    <name>ClipboardHistoryCard</name>
    <message>
        <source>클립보드 기록</source>
        <translation>Clipboard History</translation>
    </message>
    <message>
        <source>기록 지우기</source>
        <translation>Clear History</translation>
    </message>
    <message>
        <source>컴퓨터에 다시 복사하고 폰으로 보내요</source>
        <translation>Copy to this computer again and send to the phone</translation>
    </message>
</context>
<context>
    <name>ClipboardResend</name>
    <message>
        <source>클립보드를 폰으로 보냈어요</source>
        <translation>Clipboard sent to the phone</translation>
    </message>
</context>
<context>
    <name>CodeForm</name>
    <message>
        <source>1단계 · 페어링</source>
        <translation>Step 1 · Pair</translation>
    </message>
    <message>
        <source>기기의 ‘무선 디버깅 → 페어링 코드로 기기 페어링’ 화면에 표시된 IP:포트와 6자리 코드를 입력하세요.</source>
        <translation>Enter the IP:port and 6-digit code shown on the device&apos;s ‘Wireless debugging → Pair device with pairing code’ screen.</translation>
    </message>
    <message>
        <source>IP:포트 (예: 192.168.0.5:42135)</source>
        <translation>IP:port (e.g. 192.168.0.5:42135)</translation>
    </message>
    <message>
        <source>코드</source>
        <translation>Code</translation>
    </message>
    <message>
        <source>페어링</source>
        <translation>Pair</translation>
    </message>
    <message>
        <source>2단계 · 연결</source>
        <translation>Step 2 · Connect</translation>
    </message>
    <message>
        <source>‘무선 디버깅’ 메인 화면에 표시된 IP 주소 및 포트를 입력하세요. (페어링이 끝나면 자동 연결을 시도합니다.)</source>
        <translation>Enter the IP address and port shown on the main ‘Wireless debugging’ screen. (After pairing, Quorvanta tries to connect automatically.)</translation>
    </message>
    <message>
        <source>IP:포트 (예: 192.168.0.5:39000)</source>
        <translation>IP:port (e.g. 192.168.0.5:39000)</translation>
    </message>
    <message>
        <source>연결</source>
        <translation>Connect</translation>
    </message>
    <message>
        <source>개발자 옵션이 없으면: 설정 → 휴대전화 정보 → ‘빌드 번호’를 7번 탭하세요.</source>
        <translation>No developer options? Go to Settings → About phone and tap ‘Build number’ 7 times.</translation>
    </message>
</context>
<context>
    <name>CommandLineActions</name>
    <message>
        <source>휴대폰 배터리 확인</source>
        <translation>Phone battery</translation>
    </message>
</context>
<context>
    <name>ComposeSheet</name>
    <message>
        <source>새 메시지</source>
        <translation>New Message</translation>
    </message>
    <message>
        <source>닫아요</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>이름 또는 번호</source>
        <translation>Name or number</translation>
    </message>
    <message>
        <source>왼쪽에서 받는 사람을 선택하세요</source>
        <translation>Choose recipients on the left</translation>
    </message>
    <message>
        <source>받는 사람에서 빼요</source>
        <translation>Remove from recipients</translation>
    </message>
    <message>
        <source>메시지를 입력하세요</source>
        <translation>Type a message</translation>
    </message>
    <message>
        <source>각자에게 따로 문자로 전송돼요 (그룹 대화 아님).</source>
        <translation>Each recipient gets a separate text (not a group conversation).</translation>
    </message>
    <message>
        <source>사진 1장 첨부됨</source>
        <translation>1 photo attached</translation>
    </message>
    <message>
        <source>제거</source>
        <translation>Remove</translation>
    </message>
    <message>
        <source>사진 첨부</source>
        <translation>Attach photo</translation>
    </message>
    <message>
        <source>지금 보내기</source>
        <translation>Send now</translation>
    </message>
    <message>
        <source>나중에 보내기</source>
        <translation>Send later</translation>
    </message>
    <message>
        <source>사진이 첨부되면 예약을 쓸 수 없어요</source>
        <translation>Scheduling is not available with a photo attached</translation>
    </message>
    <message>
        <source>취소</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>예약</source>
        <translation>Schedule</translation>
    </message>
    <message>
        <source>보내는 중…</source>
        <translation>Sending…</translation>
    </message>
    <message>
        <source>보내기</source>
        <translation>Send</translation>
    </message>
    <message>
        <source>예약하지 못했어요. 예약 메시지를 저장할 수 없어요.</source>
        <translation>Could not schedule. The scheduled messages cannot be saved.</translation>
    </message>
    <message>
        <source>보낼 시각</source>
        <translation>Send at</translation>
    </message>
</context>
<context>
    <name>ComposeSheetModel</name>
    <message>
        <source>문자를 보내지 못했어요. 잠시 후 다시 시도해 주세요</source>
        <translation>Could not send the message. Please try again shortly</translation>
    </message>
    <message>
        <source>이미지는 기본 문자 앱일 때만 보낼 수 있어요. 휴대폰 Quorvanta에서 ‘기본 문자 앱’으로 설정해 주세요.</source>
        <translation>Images can only be sent when Quorvanta is the default SMS app. Set it as the “default SMS app” in Quorvanta on your phone.</translation>
    </message>
    <message>
        <source>이 기기에서는 이미지 전송을 지원하지 않아요.</source>
        <translation>This device does not support sending images.</translation>
    </message>
</context>
<context>
    <name>Composer</name>
    <message>
        <source>메시지</source>
        <translation>Text message</translation>
    </message>
    <message>
        <source>메시지를 보내요</source>
        <translation>Send the message</translation>
    </message>
</context>
<context>
    <name>ConfirmDialog</name>
    <message>
        <source>취소</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>ConnectedHero</name>
    <message>
        <source>컴퓨터와 연결됐어요</source>
        <translation>Connected to this computer</translation>
    </message>
</context>
<context>
    <name>ContactEditor</name>
    <message>
        <source>새 연락처</source>
        <translation>New contact</translation>
    </message>
    <message>
        <source>연락처 편집</source>
        <translation>Edit contact</translation>
    </message>
    <message>
        <source>이름</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>전화번호</source>
        <translation>Phone number</translation>
    </message>
    <message>
        <source>전화번호 추가</source>
        <translation>Add phone number</translation>
    </message>
    <message>
        <source>이메일</source>
        <translation>Email</translation>
    </message>
    <message>
        <source>이메일 추가</source>
        <translation>Add email</translation>
    </message>
    <message>
        <source>회사</source>
        <translation>Company</translation>
    </message>
    <message>
        <source>메모</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>삭제 중…</source>
        <translation>Deleting…</translation>
    </message>
    <message>
        <source>삭제</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>취소</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>저장 중…</source>
        <translation>Saving…</translation>
    </message>
    <message>
        <source>저장</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>이 연락처를 삭제할까요?</source>
        <translation>Delete this contact?</translation>
    </message>
    <message>
        <source>휴대폰에서도 이 연락처가 삭제돼요. 이 작업은 되돌릴 수 없어요.</source>
        <translation>The contact is also deleted on your phone. This cannot be undone.</translation>
    </message>
</context>
<context>
    <name>ContactFieldSection</name>
    <message>
        <source>이 항목을 지워요</source>
        <translation>Remove this entry</translation>
    </message>
</context>
<context>
    <name>ContactsController</name>
    <message>
        <source>연락처를 불러오지 못했어요. 잠시 후 다시 시도해 주세요.</source>
        <translation>Couldn&apos;t load the contact. Please try again shortly.</translation>
    </message>
    <message>
        <source>휴대폰에 연락처를 저장하지 못했어요. 다시 시도해 주세요.</source>
        <translation>Couldn&apos;t save the contact on your phone. Please try again.</translation>
    </message>
    <message>
        <source>휴대폰에서 연락처를 삭제하지 못했어요. 다시 시도해 주세요.</source>
        <translation>Couldn&apos;t delete the contact on your phone. Please try again.</translation>
    </message>
</context>
<context>
    <name>ContactsListPane</name>
    <message>
        <source>연락처를 불러오는 중…</source>
        <translation>Loading contacts…</translation>
    </message>
    <message>
        <source>연락처가 비어 있어요</source>
        <translation>No contacts</translation>
    </message>
    <message>
        <source>오른쪽 위 ‘새 연락처’로 추가하거나, 새로고침으로 휴대폰 연락처를 불러오세요.</source>
        <translation>Add one with ‘New contact’, or load your phone&apos;s contacts with Refresh.</translation>
    </message>
    <message>
        <source>이름 또는 번호 검색</source>
        <translation>Search by name or number</translation>
    </message>
    <message>
        <source>검색어를 지워요</source>
        <translation>Clear the search</translation>
    </message>
    <message numerus="yes">
        <source>%n명</source>
        <translation>
            <numerusform>%n contact</numerusform>
            <numerusform>%n contacts</numerusform>
        </translation>
    </message>
    <message>
        <source>연락처</source>
        <translation>Contacts</translation>
    </message>
</context>
<context>
    <name>ContactsView</name>
    <message>
        <source>새로고침</source>
        <translation>Refresh</translation>
    </message>
    <message>
        <source>새 연락처</source>
        <translation>New contact</translation>
    </message>
    <message>
        <source>새 연락처 추가</source>
        <translation>Add a new contact</translation>
    </message>
    <message>
        <source>닫기</source>
        <translation>Close</translation>
    </message>
</context>
<context>
    <name>CropOverlay</name>
    <message>
        <source>드래그해서 자를 영역을 선택하세요</source>
        <translation>Drag to select the area to crop</translation>
    </message>
</context>
<context>
    <name>DateTimeField</name>
    <message>
        <source>보낼 시각</source>
        <translation type="vanished">Send at</translation>
    </message>
</context>
<context>
    <name>DateTimePicker</name>
    <message>
        <source>이전 달</source>
        <translation>Previous month</translation>
    </message>
    <message>
        <source>다음 달</source>
        <translation>Next month</translation>
    </message>
    <message>
        <source>시각</source>
        <translation>Time</translation>
    </message>
    <message>
        <source>분</source>
        <translation>Minute</translation>
    </message>
    <message>
        <source>오전/오후</source>
        <translation>AM/PM</translation>
    </message>
    <message>
        <source>시</source>
        <translation>Hour</translation>
    </message>
</context>
<context>
    <name>DetachedPlaceholder</name>
    <message>
        <source>별도 창에서 미러링 중이에요</source>
        <translation>Mirroring in a separate window</translation>
    </message>
    <message>
        <source>이 창으로 가져오기</source>
        <translation>Bring Back to This Window</translation>
    </message>
</context>
<context>
    <name>DetectedDevicesSection</name>
    <message>
        <source>감지된 기기</source>
        <translation>Detected Devices</translation>
    </message>
    <message>
        <source>연결</source>
        <translation>Connect</translation>
    </message>
</context>
<context>
    <name>DeviceListView</name>
    <message>
        <source>내 휴대폰</source>
        <translation>My Phone</translation>
    </message>
    <message>
        <source>기기 추가</source>
        <translation>Add Device</translation>
    </message>
    <message>
        <source>다른 휴대폰을 연결해요</source>
        <translation>Connect another phone</translation>
    </message>
    <message>
        <source>기기에 연결할 수 없어요</source>
        <translation>Can&apos;t connect to devices</translation>
    </message>
</context>
<context>
    <name>DeviceMenu</name>
    <message>
        <source>내장 마이크</source>
        <translation>Built-in microphone</translation>
    </message>
    <message>
        <source>외부 헤드셋</source>
        <translation>External headset</translation>
    </message>
</context>
<context>
    <name>DevicesSections</name>
    <message>
        <source>다른 기기</source>
        <translation>Other Devices</translation>
    </message>
</context>
<context>
    <name>Dialpad</name>
    <message>
        <source>연결된 폰</source>
        <translation>Connected phone</translation>
    </message>
    <message>
        <source>내 휴대폰으로 전화를 걸어요</source>
        <translation>Calls go out from my phone</translation>
    </message>
    <message>
        <source>내 휴대폰으로 발신</source>
        <translation>Call from my phone</translation>
    </message>
    <message>
        <source>마지막 숫자를 지워요</source>
        <translation>Delete the last digit</translation>
    </message>
    <message>
        <source>이 번호로 전화를 걸까요?</source>
        <translation>Call this number?</translation>
    </message>
    <message>
        <source>전화 걸기</source>
        <translation>Call</translation>
    </message>
    <message>
        <source>취소</source>
        <translation type="vanished">Cancel</translation>
    </message>
</context>
<context>
    <name>DndBar</name>
    <message>
        <source>휴대폰 방해 금지</source>
        <translation>Phone Do Not Disturb</translation>
    </message>
    <message>
        <source>전체 받기</source>
        <translation>Allow all</translation>
    </message>
    <message>
        <source>중요 알림만</source>
        <translation>Priority only</translation>
    </message>
    <message>
        <source>알람만</source>
        <translation>Alarms only</translation>
    </message>
    <message>
        <source>모두 차단</source>
        <translation>Block all</translation>
    </message>
    <message>
        <source>권한 필요</source>
        <translation>Permission needed</translation>
    </message>
</context>
<context>
    <name>ErrorStateView</name>
    <message>
        <source>다시 시도</source>
        <translation>Try Again</translation>
    </message>
</context>
<context>
    <name>EthernetConfirmDialog</name>
    <message>
        <source>이더넷을 잠시 끌까요?</source>
        <translation>Turn off Ethernet for a moment?</translation>
    </message>
    <message>
        <source>‘%1’ 네트워크를 끄면 폰 자동 검색이 다시 동작할 수 있어요. 검색이 끝나면 다시 켤 수 있어요.</source>
        <translation>Turning off the ‘%1’ network may let automatic phone discovery work again. You can turn it back on when the search is done.</translation>
    </message>
    <message>
        <source>끄기</source>
        <translation>Turn Off</translation>
    </message>
    <message>
        <source>취소</source>
        <translation type="vanished">Cancel</translation>
    </message>
</context>
<context>
    <name>FileBrowserStore</name>
    <message>
        <source>휴대폰의 ‘%1’ 폴더로 보낼 파일을 선택하세요.</source>
        <translation>Choose files to send to the ‘%1’ folder on the phone.</translation>
    </message>
    <message>
        <source>‘%1’ 업로드 실패</source>
        <translation>Couldn&apos;t upload ‘%1’</translation>
    </message>
    <message>
        <source>‘%1’ 설치됨</source>
        <translation>Installed ‘%1’</translation>
    </message>
    <message>
        <source>‘%1’ 업로드됨</source>
        <translation>Uploaded ‘%1’</translation>
    </message>
    <message>
        <source>‘%1’ 다운로드 폴더에 저장했어요</source>
        <translation>Saved ‘%1’ to Downloads</translation>
    </message>
    <message>
        <source>‘%1’ 저장에 실패했어요</source>
        <translation>Couldn&apos;t save ‘%1’</translation>
    </message>
    <message>
        <source>업로드</source>
        <translation>Upload</translation>
    </message>
</context>
<context>
    <name>FileChoice</name>
    <message>
        <source>파일 열기</source>
        <translation>Open File</translation>
    </message>
    <message>
        <source>폴더 선택</source>
        <translation>Choose Folder</translation>
    </message>
    <message>
        <source>다른 이름으로 저장</source>
        <translation>Save As</translation>
    </message>
    <message>
        <source>열기</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>선택</source>
        <translation>Choose</translation>
    </message>
    <message>
        <source>저장</source>
        <translation>Save</translation>
    </message>
</context>
<context>
    <name>FileChooserWindow</name>
    <message>
        <source>상위 폴더</source>
        <translation>Enclosing Folder</translation>
    </message>
    <message>
        <source>폴더 내용</source>
        <translation>Folder Contents</translation>
    </message>
    <message>
        <source>이름</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>취소</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>‘%1’ 파일이 이미 있어요. 바꿀까요?</source>
        <translation>“%1” already exists. Replace it?</translation>
    </message>
    <message>
        <source>바꾸면 원래 파일은 사라져요.</source>
        <translation>Replacing it removes the original file.</translation>
    </message>
    <message>
        <source>바꾸기</source>
        <translation>Replace</translation>
    </message>
</context>
<context>
    <name>FileRow</name>
    <message>
        <source>폴더</source>
        <translation>Folder</translation>
    </message>
    <message>
        <source>링크</source>
        <translation>Link</translation>
    </message>
    <message>
        <source>다운로드</source>
        <translation>Downloads</translation>
    </message>
    <message>
        <source>이 파일을 컴퓨터의 다운로드 폴더에 저장해요</source>
        <translation>Saves this file to the computer&apos;s Downloads folder</translation>
    </message>
</context>
<context>
    <name>Files</name>
    <message>
        <source>내부 저장공간</source>
        <translation>Internal storage</translation>
    </message>
    <message>
        <source>다운로드</source>
        <translation>Downloads</translation>
    </message>
    <message>
        <source>동영상</source>
        <translation>Movies</translation>
    </message>
    <message>
        <source>음악</source>
        <translation>Music</translation>
    </message>
    <message>
        <source>사진</source>
        <translation>Pictures</translation>
    </message>
    <message>
        <source>녹음</source>
        <translation>Recordings</translation>
    </message>
    <message>
        <source>카메라</source>
        <translation>Camera</translation>
    </message>
    <message>
        <source>문서</source>
        <translation>Documents</translation>
    </message>
    <message>
        <source>카카오톡 받은 파일</source>
        <translation>KakaoTalk downloads</translation>
    </message>
    <message>
        <source>벨소리</source>
        <translation>Ringtones</translation>
    </message>
    <message>
        <source>팟캐스트</source>
        <translation>Podcasts</translation>
    </message>
    <message>
        <source>알림음</source>
        <translation>Notification sounds</translation>
    </message>
    <message>
        <source>알람</source>
        <translation>Alarms</translation>
    </message>
    <message>
        <source>오디오북</source>
        <translation>Audiobooks</translation>
    </message>
    <message>
        <source>스크린샷</source>
        <translation>Screenshots</translation>
    </message>
</context>
<context>
    <name>FilesBreadcrumb</name>
    <message>
        <source>폴더 경로</source>
        <translation>Folder path</translation>
    </message>
</context>
<context>
    <name>FilesDropHighlight</name>
    <message>
        <source>이 폴더로 업로드</source>
        <translation>Upload to this folder</translation>
    </message>
</context>
<context>
    <name>FilesView</name>
    <message>
        <source>파일</source>
        <translation>Files</translation>
    </message>
    <message>
        <source>업로드</source>
        <translation>Upload</translation>
    </message>
    <message>
        <source>이 폴더로 파일 보내기</source>
        <translation>Send files to this folder</translation>
    </message>
    <message>
        <source>새로고침</source>
        <translation>Refresh</translation>
    </message>
    <message>
        <source>이 폴더의 내용을 다시 불러와요</source>
        <translation>Reloads this folder&apos;s contents</translation>
    </message>
    <message>
        <source>아직 연결된 기기가 없어요</source>
        <translation>No device connected yet</translation>
    </message>
    <message>
        <source>파일을 보려면 휴대폰을 먼저 연결해 주세요.</source>
        <translation>Connect your phone first to see its files.</translation>
    </message>
    <message>
        <source>불러오는 중…</source>
        <translation>Loading…</translation>
    </message>
    <message>
        <source>폴더가 비어 있어요</source>
        <translation>This folder is empty</translation>
    </message>
    <message>
        <source>이 폴더에는 아직 아무것도 없어요.</source>
        <translation>There&apos;s nothing in this folder yet.</translation>
    </message>
    <message numerus="yes">
        <source>시스템 폴더 %n개 보기</source>
        <translation>
            <numerusform>Show %n system folder</numerusform>
            <numerusform>Show %n system folders</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>FolderRow</name>
    <message>
        <source>저장 폴더</source>
        <translation>Save Folder</translation>
    </message>
    <message>
        <source>변경…</source>
        <translation>Change…</translation>
    </message>
</context>
<context>
    <name>GalleryCell</name>
    <message>
        <source>저장</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>이 사진을 다운로드 폴더에 저장해요</source>
        <translation>Saves this photo to the Downloads folder</translation>
    </message>
    <message>
        <source>미리보기</source>
        <translation>Preview</translation>
    </message>
</context>
<context>
    <name>GalleryStore</name>
    <message>
        <source>날짜 없음</source>
        <translation>No date</translation>
    </message>
    <message>
        <source>저장하지 못했어요. 다시 시도해 주세요.</source>
        <translation>Couldn&apos;t save. Please try again.</translation>
    </message>
    <message>
        <source>‘%1’ 폴더에 저장했어요</source>
        <translation>Saved to the ‘%1’ folder</translation>
    </message>
    <message numerus="yes">
        <source>사진 %n장을 ‘%1’ 폴더에 저장했어요</source>
        <translation>
            <numerusform>Saved %n photo to the ‘%1’ folder</numerusform>
            <numerusform>Saved %n photos to the ‘%1’ folder</numerusform>
        </translation>
    </message>
    <message>
        <source>선택한 사진을 저장할 폴더를 고르세요.</source>
        <translation>Choose a folder for the selected photos.</translation>
    </message>
    <message>
        <source>여기에 저장</source>
        <translation>Save Here</translation>
    </message>
</context>
<context>
    <name>GalleryView</name>
    <message>
        <source>갤러리</source>
        <translation>Gallery</translation>
    </message>
    <message>
        <source>선택</source>
        <translation>Select</translation>
    </message>
    <message>
        <source>여러 사진을 골라 한 번에 저장해요</source>
        <translation>Pick several photos and save them at once</translation>
    </message>
    <message>
        <source>새로고침</source>
        <translation>Refresh</translation>
    </message>
    <message>
        <source>휴대폰에서 사진을 다시 불러와요</source>
        <translation>Loads the photos from the phone again</translation>
    </message>
    <message>
        <source>취소</source>
        <translation>Cancel</translation>
    </message>
    <message numerus="yes">
        <source>저장 (%n)</source>
        <translation>
            <numerusform>Save (%n)</numerusform>
            <numerusform>Save (%n)</numerusform>
        </translation>
    </message>
    <message>
        <source>‘%1’에 저장</source>
        <translation>Save to ‘%1’</translation>
    </message>
    <message>
        <source>다른 폴더에 저장…</source>
        <translation>Save to Another Folder…</translation>
    </message>
    <message>
        <source>아직 연결된 기기가 없어요</source>
        <translation>No device connected yet</translation>
    </message>
    <message>
        <source>사진을 보려면 휴대폰을 먼저 연결해 주세요.</source>
        <translation>Connect your phone first to see its photos.</translation>
    </message>
    <message>
        <source>사진을 불러오는 중…</source>
        <translation>Loading photos…</translation>
    </message>
    <message>
        <source>표시할 사진이 없어요</source>
        <translation>No photos to show</translation>
    </message>
    <message>
        <source>휴대폰에서 사진을 찾지 못했어요.</source>
        <translation>No photos were found on the phone.</translation>
    </message>
    <message numerus="yes">
        <source>사진 %n장</source>
        <translation>
            <numerusform>%n photo</numerusform>
            <numerusform>%n photos</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>HomeDashboard</name>
    <message>
        <source>갤러리에서 사진을 열어요</source>
        <translation>Opens the photo in the gallery</translation>
    </message>
    <message>
        <source>최근 사진</source>
        <translation>Recent Photos</translation>
    </message>
    <message>
        <source>새 알림</source>
        <translation>New notification</translation>
    </message>
</context>
<context>
    <name>HomeLabels</name>
    <message>
        <source>연결됨</source>
        <translation>Connected</translation>
    </message>
    <message>
        <source>오프라인</source>
        <translation>Offline</translation>
    </message>
    <message>
        <source>인증 필요</source>
        <translation>Needs authorization</translation>
    </message>
    <message>
        <source>부트로더</source>
        <translation>Bootloader</translation>
    </message>
    <message>
        <source>복구 모드</source>
        <translation>Recovery mode</translation>
    </message>
    <message>
        <source>사이드로드</source>
        <translation>Sideload</translation>
    </message>
    <message>
        <source>호스트</source>
        <translation>Host</translation>
    </message>
    <message>
        <source>인증 중</source>
        <translation>Authorizing</translation>
    </message>
    <message>
        <source>알 수 없음</source>
        <translation>Unknown</translation>
    </message>
</context>
<context>
    <name>InputHint</name>
    <message>
        <source>우클릭=뒤로 · 터치패드 핀치=확대 · Ctrl+C/Ctrl+V=복사·붙여넣기</source>
        <translation>Right-click = Back · Touchpad pinch = Zoom · Ctrl+C/Ctrl+V = Copy·Paste</translation>
    </message>
    <message>
        <source>닫기</source>
        <translation>Close</translation>
    </message>
</context>
<context>
    <name>LanguagePicker</name>
    <message>
        <source>앱 언어</source>
        <translation>App Language</translation>
    </message>
</context>
<context>
    <name>Localizable</name>
    <message>
        <source>어제</source>
        <translation>Yesterday</translation>
    </message>
    <message>
        <source>오늘</source>
        <translation>Today</translation>
    </message>
    <message>
        <source>기기</source>
        <translation>Devices</translation>
    </message>
    <message>
        <source>화면 미러링</source>
        <translation>Screen Mirroring</translation>
    </message>
    <message>
        <source>웹캠 · 마이크</source>
        <translation>Webcam · Mic</translation>
    </message>
    <message>
        <source>메시지</source>
        <translation>Messages</translation>
    </message>
    <message>
        <source>전화·연락처</source>
        <translation>Calls &amp; Contacts</translation>
    </message>
    <message>
        <source>알림</source>
        <translation>Notifications</translation>
    </message>
    <message>
        <source>갤러리</source>
        <translation>Gallery</translation>
    </message>
    <message>
        <source>미디어</source>
        <translation>Media</translation>
    </message>
    <message>
        <source>앱</source>
        <translation>Apps</translation>
    </message>
    <message>
        <source>파일</source>
        <translation>Files</translation>
    </message>
    <message>
        <source>튜토리얼</source>
        <translation>Tutorials</translation>
    </message>
    <message>
        <source>설정</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>소통</source>
        <translation>Communication</translation>
    </message>
    <message>
        <source>화면</source>
        <translation>Screen</translation>
    </message>
    <message>
        <source>콘텐츠</source>
        <translation>Content</translation>
    </message>
    <message>
        <source>위급재난문자</source>
        <translation>Presidential alert</translation>
    </message>
    <message>
        <source>긴급재난문자</source>
        <translation>Extreme alert</translation>
    </message>
    <message>
        <source>안전안내문자</source>
        <translation>Safety alert</translation>
    </message>
    <message>
        <source>실종경보</source>
        <translation>Missing person alert</translation>
    </message>
    <message>
        <source>훈련재난문자</source>
        <translation>Test alert</translation>
    </message>
    <message>
        <source>재난문자</source>
        <translation>Emergency alert</translation>
    </message>
    <message>
        <source>최근 사진</source>
        <translation>Recent Photos</translation>
    </message>
    <message>
        <source>갤러리 열기</source>
        <translation>Open Gallery</translation>
    </message>
    <message>
        <source>최근 알림</source>
        <translation>Recent Notifications</translation>
    </message>
    <message>
        <source>모두 보기</source>
        <translation>See All</translation>
    </message>
    <message>
        <source>배터리 확인 중</source>
        <translation>Checking battery</translation>
    </message>
</context>
<context>
    <name>Main</name>
    <message>
        <source>기기 새로고침</source>
        <translation>Refresh Devices</translation>
    </message>
    <message>
        <source>편집</source>
        <translation>Edit</translation>
    </message>
    <message>
        <source>폰으로 클립보드 보내기</source>
        <translation>Send Clipboard to Phone</translation>
    </message>
    <message>
        <source>Quorvanta 종료</source>
        <translation>Quit Quorvanta</translation>
    </message>
    <message>
        <source>설정…</source>
        <translation>Settings…</translation>
    </message>
    <message>
        <source>업데이트 확인…</source>
        <translation>Check for Updates…</translation>
    </message>
</context>
<context>
    <name>MediaPlayerPanel</name>
    <message>
        <source>재생 중</source>
        <translation>Playing</translation>
    </message>
    <message>
        <source>이전 곡으로 넘어가요</source>
        <translation>Go to the previous track</translation>
    </message>
    <message>
        <source>재생을 잠시 멈춰요</source>
        <translation>Pause playback</translation>
    </message>
    <message>
        <source>재생을 다시 시작해요</source>
        <translation>Resume playback</translation>
    </message>
    <message>
        <source>다음 곡으로 넘어가요</source>
        <translation>Go to the next track</translation>
    </message>
</context>
<context>
    <name>MediaView</name>
    <message>
        <source>미디어</source>
        <translation>Media</translation>
    </message>
    <message>
        <source>재생 중인 미디어가 없어요</source>
        <translation>Nothing is playing</translation>
    </message>
    <message>
        <source>휴대폰에서 음악이나 영상을 재생하면 여기에서 바로 제어할 수 있어요.</source>
        <translation>Play music or video on your phone to control it right here.</translation>
    </message>
</context>
<context>
    <name>MenuBarMenu</name>
    <message>
        <source>클립보드 기록</source>
        <translation>Clipboard History</translation>
    </message>
    <message>
        <source>창 열기</source>
        <translation>Open Window</translation>
    </message>
    <message>
        <source>Quorvanta 종료</source>
        <translation>Quit Quorvanta</translation>
    </message>
    <message>
        <source>폰으로 클립보드 보내기</source>
        <translation>Send Clipboard to Phone</translation>
    </message>
    <message>
        <source>파일 폰으로 보내기…</source>
        <translation>Send Files to Phone…</translation>
    </message>
    <message>
        <source>내 폰 찾기 (벨 울리기)</source>
        <translation>Find My Phone (Ring)</translation>
    </message>
    <message>
        <source>벨소리 끄기</source>
        <translation>Stop Ringing</translation>
    </message>
    <message>
        <source>휴대폰 핫스팟 열기</source>
        <translation>Open Phone Hotspot</translation>
    </message>
    <message>
        <source>방해 금지 끄기</source>
        <translation>Turn Off Do Not Disturb</translation>
    </message>
    <message>
        <source>휴대폰 방해 금지 켜기</source>
        <translation>Turn On Phone Do Not Disturb</translation>
    </message>
    <message>
        <source>기록 지우기</source>
        <translation>Clear History</translation>
    </message>
    <message>
        <source>데스크톱 알림으로 받기</source>
        <translation>Show as Desktop Notifications</translation>
    </message>
    <message>
        <source>로그인 시 자동 실행</source>
        <translation>Open at Login</translation>
    </message>
    <message>
        <source>연결된 기기 없음</source>
        <translation>No device connected</translation>
    </message>
    <message>
        <source>연결됨</source>
        <translation>Connected</translation>
    </message>
    <message>
        <source>연결 중…</source>
        <translation>Connecting…</translation>
    </message>
    <message>
        <source>휴대폰으로 보낼 파일을 선택하세요.</source>
        <translation>Choose the files to send to the phone.</translation>
    </message>
    <message>
        <source>보내기</source>
        <translation>Send</translation>
    </message>
</context>
<context>
    <name>MessagesController</name>
    <message>
        <source>문자를 보내지 못했어요. 잠시 후 다시 시도해 주세요</source>
        <translation>Could not send the message. Please try again shortly</translation>
    </message>
</context>
<context>
    <name>MessagesPane</name>
    <message>
        <source>이름 또는 번호 검색</source>
        <translation>Search name or number</translation>
    </message>
    <message>
        <source>대화</source>
        <translation>Conversations</translation>
    </message>
    <message>
        <source>검색 결과가 없어요</source>
        <translation>No results</translation>
    </message>
    <message>
        <source>‘%1’와 일치하는 대화를 찾지 못했어요.</source>
        <translation>No conversation matches “%1”.</translation>
    </message>
    <message>
        <source>아직 주고받은 문자가 없어요</source>
        <translation>No messages yet</translation>
    </message>
    <message>
        <source>문자를 주고받으면 여기에 모여요.</source>
        <translation>Messages you send and receive will appear here.</translation>
    </message>
    <message>
        <source>메시지 권한이 필요해요</source>
        <translation>Messages permission needed</translation>
    </message>
    <message>
        <source>문자를 보려면 휴대폰 Quorvanta 앱에서 ‘SMS’ 권한을 허용해 주세요.</source>
        <translation>To see your messages, allow the “SMS” permission in the Quorvanta app on your phone.</translation>
    </message>
    <message>
        <source>왼쪽에서 대화를 선택하세요</source>
        <translation>Choose a conversation on the left</translation>
    </message>
    <message>
        <source>주고받은 문자가 여기에 표시돼요. 오른쪽 위 ‘새 메시지’로 바로 보낼 수도 있어요.</source>
        <translation>Your messages appear here. You can also send one right away with “New Message” at the top right.</translation>
    </message>
    <message>
        <source>메시지</source>
        <translation>Messages</translation>
    </message>
    <message>
        <source>재난문자에는 답장할 수 없어요.</source>
        <translation>You cannot reply to emergency alerts.</translation>
    </message>
</context>
<context>
    <name>MessagesView</name>
    <message>
        <source>메시지</source>
        <translation>Messages</translation>
    </message>
    <message>
        <source>예약 메시지</source>
        <translation>Scheduled</translation>
    </message>
    <message numerus="yes">
        <source>예약 메시지 %n건</source>
        <translation>
            <numerusform>Scheduled (%n)</numerusform>
            <numerusform>Scheduled (%n)</numerusform>
        </translation>
    </message>
    <message>
        <source>예약된 메시지</source>
        <translation>Scheduled messages</translation>
    </message>
    <message>
        <source>새 메시지</source>
        <translation>New Message</translation>
    </message>
    <message>
        <source>새 메시지 작성</source>
        <translation>Write a new message</translation>
    </message>
    <message>
        <source>내보내기</source>
        <translation>Export</translation>
    </message>
    <message>
        <source>문자 대화를 CSV 파일로 저장해요</source>
        <translation>Save your conversations as a CSV file</translation>
    </message>
</context>
<context>
    <name>MicInstallTutorial</name>
    <message>
        <source>설정에서 ‘폰을 다른 앱의 마이크로’를 켜면 설치가 시작돼요.</source>
        <translation>Turn on ‘Phone as microphone for other apps’ in Settings and the installation starts.</translation>
    </message>
    <message>
        <source>데스크톱의 소리 설정 ‘입력’에서도 ‘Quorvanta 마이크’를 고를 수 있어요.</source>
        <translation>You can also choose ‘Quorvanta 마이크’ under ‘Input’ in the desktop&apos;s sound settings.</translation>
    </message>
    <message>
        <source>이제 다른 앱의 마이크 목록에 ‘Quorvanta 마이크’가 떠요.</source>
        <translation>‘Quorvanta 마이크’ now appears in other apps&apos; microphone lists.</translation>
    </message>
    <message>
        <source>소리 설정에서 확인</source>
        <translation>Check in sound settings</translation>
    </message>
    <message>
        <source>안 보이면 오디오 재시작이 필요할 수 있어요(드물게 로그아웃/재부팅).</source>
        <translation>If it does not appear, the audio system may need a restart (rarely a log-out or reboot).</translation>
    </message>
    <message>
        <source>설정</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>네트워크</source>
        <translation>Network</translation>
    </message>
    <message>
        <source>소리</source>
        <translation>Sound</translation>
    </message>
    <message>
        <source>전원</source>
        <translation>Power</translation>
    </message>
    <message>
        <source>입력</source>
        <translation>Input</translation>
    </message>
    <message>
        <source>입력 장치</source>
        <translation>Input device</translation>
    </message>
    <message>
        <source>마이크</source>
        <translation>Microphone</translation>
    </message>
</context>
<context>
    <name>MicToggleRow</name>
    <message>
        <source>폰을 다른 앱의 마이크로</source>
        <translation>Phone as microphone for other apps</translation>
    </message>
</context>
<context>
    <name>MirrorControlBar</name>
    <message>
        <source>휴대폰 컨트롤</source>
        <translation>Phone controls</translation>
    </message>
    <message>
        <source>뒤로</source>
        <translation>Back</translation>
    </message>
    <message>
        <source>홈</source>
        <translation>Home</translation>
    </message>
    <message>
        <source>최근 앱</source>
        <translation>Recent Apps</translation>
    </message>
    <message>
        <source>소리 켜기</source>
        <translation>Unmute</translation>
    </message>
    <message>
        <source>음소거</source>
        <translation>Mute</translation>
    </message>
</context>
<context>
    <name>MirrorSurfaceView</name>
    <message>
        <source>휴대폰 화면</source>
        <translation>Phone screen</translation>
    </message>
</context>
<context>
    <name>MirrorView</name>
    <message>
        <source>화면 미러링</source>
        <translation>Screen Mirroring</translation>
    </message>
    <message>
        <source>스크린샷</source>
        <translation>Screenshot</translation>
    </message>
    <message>
        <source>폰 화면을 캡처해 컴퓨터에 저장하고 클립보드에 복사</source>
        <translation>Capture the phone screen, save it on the computer and copy it to the clipboard</translation>
    </message>
    <message>
        <source>녹화 정지</source>
        <translation>Stop Recording</translation>
    </message>
    <message>
        <source>화면 녹화</source>
        <translation>Record Screen</translation>
    </message>
    <message>
        <source>녹화를 멈추고 컴퓨터에 저장</source>
        <translation>Stop recording and save it on the computer</translation>
    </message>
    <message>
        <source>폰 화면 녹화 시작 (최대 3분)</source>
        <translation>Start recording the phone screen (up to 3 minutes)</translation>
    </message>
    <message>
        <source>컨트롤 위치</source>
        <translation>Controls Position</translation>
    </message>
    <message>
        <source>뒤로·홈·최근 앱 컨트롤 막대의 위치를 바꿔요</source>
        <translation>Move the Back·Home·Recent Apps control bar</translation>
    </message>
    <message>
        <source>아래쪽</source>
        <translation>Bottom</translation>
    </message>
    <message>
        <source>오른쪽</source>
        <translation>Right</translation>
    </message>
    <message>
        <source>새 창으로 열기</source>
        <translation>Open in New Window</translation>
    </message>
    <message>
        <source>미러링을 별도 창으로 띄워요</source>
        <translation>Show mirroring in a separate window</translation>
    </message>
    <message>
        <source>정지</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>화면 미러링을 정지해요</source>
        <translation>Stop screen mirroring</translation>
    </message>
    <message>
        <source>화면 미러링 시작</source>
        <translation>Start Screen Mirroring</translation>
    </message>
    <message>
        <source>폰 화면 미러링을 시작해요</source>
        <translation>Start mirroring the phone screen</translation>
    </message>
    <message>
        <source>아직 연결된 기기가 없어요</source>
        <translation>No device connected yet</translation>
    </message>
    <message>
        <source>화면을 미러링하려면 휴대폰을 먼저 연결해 주세요. ‘기기’ 탭에서 무선으로 연결할 수 있어요.</source>
        <translation>Connect your phone first to mirror its screen. You can connect it wirelessly in the ‘Devices’ tab.</translation>
    </message>
    <message>
        <source>%1 화면을 불러오는 중…</source>
        <translation>Loading the screen of %1…</translation>
    </message>
    <message>
        <source>미러링을 시작하지 못했어요</source>
        <translation>Couldn&apos;t start mirroring</translation>
    </message>
    <message>
        <source>실시간</source>
        <translation>Live</translation>
    </message>
    <message>
        <source>녹화 %1</source>
        <translation>Recording %1</translation>
    </message>
    <message>
        <source>취소</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>MirrorWindow</name>
    <message>
        <source>화면 미러링</source>
        <translation>Screen Mirroring</translation>
    </message>
</context>
<context>
    <name>MmsImageView</name>
    <message>
        <source>사진</source>
        <translation>Photo</translation>
    </message>
    <message>
        <source>사진을 불러오지 못했어요</source>
        <translation>Could not load the photo</translation>
    </message>
</context>
<context>
    <name>MockPhone</name>
    <message>
        <source>9:41</source>
        <translation>9:41</translation>
    </message>
</context>
<context>
    <name>MuteKeywordsPopup</name>
    <message>
        <source>음소거 키워드</source>
        <translation>Mute keywords</translation>
    </message>
    <message>
        <source>이 단어가 들어간 휴대폰 알림은 컴퓨터에 표시되지 않아요.</source>
        <translation>Phone notifications containing these words are not shown on this computer.</translation>
    </message>
    <message>
        <source>지우기</source>
        <translation>Remove</translation>
    </message>
    <message>
        <source>이 음소거 키워드를 지워요</source>
        <translation>Remove this mute keyword</translation>
    </message>
    <message>
        <source>아직 없어요</source>
        <translation>None yet</translation>
    </message>
    <message>
        <source>키워드 추가</source>
        <translation>Add keyword</translation>
    </message>
    <message>
        <source>추가</source>
        <translation>Add</translation>
    </message>
</context>
<context>
    <name>NetworkWarningCard</name>
    <message>
        <source>여러 네트워크가 켜져 있어 자동 검색이 막힐 수 있어요</source>
        <translation>Several networks are on, which can block automatic discovery</translation>
    </message>
    <message>
        <source>이더넷과 Wi‑Fi가 같은 네트워크에 함께 연결돼 있으면 폰이 자동으로 안 보일 수 있어요. 아래 방법으로 연결하세요.</source>
        <translation>When Ethernet and Wi‑Fi are both connected to the same network, your phone may not show up automatically. Connect in one of the ways below.</translation>
    </message>
    <message>
        <source>IP로 직접 연결</source>
        <translation>Connect Directly by IP</translation>
    </message>
    <message>
        <source>이더넷 끄고 검색</source>
        <translation>Turn Off Ethernet and Search</translation>
    </message>
</context>
<context>
    <name>NotificationGroupCard</name>
    <message>
        <source>이 앱 알림 모두 지우기</source>
        <translation>Clear all notifications of this app</translation>
    </message>
    <message>
        <source>간략히 보기</source>
        <translation>Show less</translation>
    </message>
    <message numerus="yes">
        <source>+%n개 더보기</source>
        <translation>
            <numerusform>+%n more</numerusform>
            <numerusform>+%n more</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>NotificationGroupList</name>
    <message>
        <source>알림</source>
        <translation>Notifications</translation>
    </message>
</context>
<context>
    <name>NotificationItemRow</name>
    <message>
        <source>새 알림</source>
        <translation>New notification</translation>
    </message>
    <message>
        <source>폰에서 이 알림 열기</source>
        <translation>Open this notification on the phone</translation>
    </message>
    <message>
        <source>지우기</source>
        <translation>Remove</translation>
    </message>
    <message>
        <source>이 알림을 지워요</source>
        <translation>Dismiss this notification</translation>
    </message>
    <message>
        <source>답장</source>
        <translation>Reply</translation>
    </message>
    <message>
        <source>답장을 보내지 못했어요. 다시 보내 주세요.</source>
        <translation>The reply could not be sent. Please send it again.</translation>
    </message>
    <message>
        <source>10분 미루기</source>
        <translation>Snooze for 10 minutes</translation>
    </message>
    <message>
        <source>1시간 미루기</source>
        <translation>Snooze for 1 hour</translation>
    </message>
    <message>
        <source>‘%1’ 알림 끄기</source>
        <translation>Turn off notifications from ‘%1’</translation>
    </message>
    <message>
        <source>답장을 보냈어요</source>
        <translation>Reply sent</translation>
    </message>
</context>
<context>
    <name>NotificationRows</name>
    <message>
        <source>폰 알림을 데스크톱 알림으로 받기</source>
        <translation>Receive phone notifications on this computer</translation>
    </message>
    <message>
        <source>데스크톱 알림 서버가 없어요</source>
        <translation>No desktop notification server</translation>
    </message>
    <message>
        <source>이 데스크톱에서 알림 서버가 실행되고 있지 않아 휴대폰·전화 알림이 컴퓨터에 뜨지 않아요. 데스크톱의 알림 기능을 켜 주세요.</source>
        <translation>No notification server runs on this desktop, so phone and call notifications can&apos;t appear on this computer. Turn on the desktop&apos;s notifications.</translation>
    </message>
    <message>
        <source>시스템 설정에서 켜기</source>
        <translation>Turn On in System Settings</translation>
    </message>
    <message>
        <source>테스트 알림 보내기</source>
        <translation>Send a Test Notification</translation>
    </message>
    <message>
        <source>테스트 알림을 보내는 중…</source>
        <translation>Sending a test notification…</translation>
    </message>
    <message>
        <source>테스트 알림을 보냈어요. 화면에 알림이 떴는지 확인해 보세요.</source>
        <translation>Test notification sent. Check that it appeared on your screen.</translation>
    </message>
    <message>
        <source>데스크톱 알림 서버가 받지 않아 테스트 알림을 보내지 못했어요.</source>
        <translation>The desktop's notification server didn't take it, so the test notification wasn't sent.</translation>
    </message>
</context>
<context>
    <name>NotificationSettingsPopup</name>
    <message>
        <source>알림 설정</source>
        <translation>Notification settings</translation>
    </message>
    <message>
        <source>폰 알림을 데스크톱 알림으로 받기</source>
        <translation>Receive phone notifications on this computer</translation>
    </message>
    <message>
        <source>배터리 부족·완충 알림</source>
        <translation>Low battery and fully charged alerts</translation>
    </message>
    <message>
        <source>충전 도달 알림</source>
        <translation>Charge level alert</translation>
    </message>
    <message>
        <source>충전 알림 기준: %1%</source>
        <translation>Charge alert at: %1%</translation>
    </message>
    <message>
        <source>인증번호 자동 입력</source>
        <translation>Fill in verification codes automatically</translation>
    </message>
    <message>
        <source>문자로 온 인증번호를 지금 보고 있는 입력칸에 Ctrl+V로 바로 채워줘요.</source>
        <translation>Pastes a verification code received by text message into the field you are looking at with Ctrl+V.</translation>
    </message>
</context>
<context>
    <name>NotificationsController</name>
    <message>
        <source>휴대폰에서 알림을 지우지 못했어요</source>
        <translation>The notification could not be dismissed on the phone</translation>
    </message>
</context>
<context>
    <name>NotificationsView</name>
    <message>
        <source>알림</source>
        <translation>Notifications</translation>
    </message>
    <message>
        <source>모두 지우기</source>
        <translation>Clear all</translation>
    </message>
    <message>
        <source>폰의 모든 알림을 지웁니다</source>
        <translation>Clears all notifications on the phone</translation>
    </message>
    <message>
        <source>음소거 키워드</source>
        <translation>Mute keywords</translation>
    </message>
    <message>
        <source>이 단어가 들어간 알림은 컴퓨터에 표시하지 않아요</source>
        <translation>Notifications containing these words are not shown on this computer</translation>
    </message>
    <message>
        <source>알림 설정</source>
        <translation>Notification settings</translation>
    </message>
    <message>
        <source>배터리·충전·인증번호 자동 입력 등 알림 동작을 설정해요</source>
        <translation>Set up battery, charging, verification code and other notification behaviour</translation>
    </message>
    <message>
        <source>새로고침</source>
        <translation>Refresh</translation>
    </message>
    <message>
        <source>폰 알림 목록을 다시 불러와요</source>
        <translation>Reloads the phone&apos;s notifications</translation>
    </message>
    <message>
        <source>알림 접근 권한이 필요해요</source>
        <translation>Notification access is needed</translation>
    </message>
    <message>
        <source>휴대폰 Quorvanta 앱에서 ‘알림 접근(Notification access)’을 허용하면 폰 알림이 여기에 바로 떠요.</source>
        <translation>Allow ‘Notification access’ in the Quorvanta app on the phone and phone notifications appear here right away.</translation>
    </message>
    <message>
        <source>새 알림이 없어요</source>
        <translation>No new notifications</translation>
    </message>
    <message>
        <source>휴대폰에 알림이 오면 여기에서 바로 확인할 수 있어요.</source>
        <translation>When the phone gets a notification, you can see it here right away.</translation>
    </message>
    <message>
        <source>폰의 알림을 모두 지울까요?</source>
        <translation>Clear all notifications on the phone?</translation>
    </message>
    <message>
        <source>휴대폰에 표시된 알림도 함께 사라져요. 이 작업은 되돌릴 수 없어요.</source>
        <translation>The notifications shown on the phone disappear too. This cannot be undone.</translation>
    </message>
    <message>
        <source>취소</source>
        <translation type="vanished">Cancel</translation>
    </message>
</context>
<context>
    <name>OnboardingGuideView</name>
    <message>
        <source>개발자 옵션 켜기</source>
        <translation>Turn on developer options</translation>
    </message>
    <message>
        <source>무선 디버깅 켜기</source>
        <translation>Turn on wireless debugging</translation>
    </message>
    <message>
        <source>QR 코드로 페어링</source>
        <translation>Pair with a QR code</translation>
    </message>
    <message>
        <source>개발자 옵션 켜는 법</source>
        <translation>How to turn on developer options</translation>
    </message>
    <message>
        <source>USB 없이 무선 연결을 쓰려면 한 번만 설정하면 됩니다.</source>
        <translation>Set this up once to connect wirelessly without USB.</translation>
    </message>
    <message>
        <source>안내 창을 닫아요</source>
        <translation>Close the guide</translation>
    </message>
    <message>
        <source>닫기</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>이전</source>
        <translation>Back</translation>
    </message>
    <message>
        <source>다음</source>
        <translation>Next</translation>
    </message>
    <message>
        <source>자동 재생 중</source>
        <translation>Playing automatically</translation>
    </message>
    <message>
        <source>이제 연결하기</source>
        <translation>Connect now</translation>
    </message>
    <message>
        <source>설정 → 휴대전화 정보 → 소프트웨어 정보에서 ‘빌드 번호’를 7번 연속으로 누르세요.</source>
        <translation>Go to Settings → About phone → Software information and tap ‘Build number’ 7 times in a row.</translation>
    </message>
    <message>
        <source>설정 → 개발자 옵션 → ‘무선 디버깅’을 켜고, 현재 Wi-Fi에서 허용하세요.</source>
        <translation>Turn on Settings → Developer options → ‘Wireless debugging’ and allow it on the current Wi-Fi.</translation>
    </message>
    <message>
        <source>‘QR 코드로 기기 페어링’을 눌러 Quorvanta가 보여주는 QR을 스캔하면 끝입니다.</source>
        <translation>Tap ‘Pair device with QR code’ and scan the QR code Quorvanta shows, and you are done.</translation>
    </message>
</context>
<context>
    <name>PairScene</name>
    <message>
        <source>Quorvanta의 QR을 스캔하세요</source>
        <translation>Scan Quorvanta&apos;s QR code</translation>
    </message>
    <message>
        <source>무선 디버깅</source>
        <translation>Wireless debugging</translation>
    </message>
    <message>
        <source>QR 코드로 기기 페어링</source>
        <translation>Pair device with QR code</translation>
    </message>
    <message>
        <source>카메라로 QR 스캔</source>
        <translation>Scan the QR code with the camera</translation>
    </message>
    <message>
        <source>페어링 코드로 기기 페어링</source>
        <translation>Pair device with pairing code</translation>
    </message>
    <message>
        <source>6자리 코드 입력</source>
        <translation>Enter the 6-digit code</translation>
    </message>
</context>
<context>
    <name>PairingManager</name>
    <message>
        <source>시간이 초과되었습니다. 폰의 ‘무선 디버깅 → QR 코드로 기기 페어링’에서 이 QR을 스캔했는지, 같은 Wi-Fi인지 확인하세요.</source>
        <translation>Timed out. Make sure you scanned this QR code in ‘Wireless debugging → Pair device with QR code’ on the phone and that both are on the same Wi-Fi.</translation>
    </message>
    <message>
        <source>페어링은 완료됐습니다. 폰의 무선 디버깅 메인 화면에 표시된 IP:포트로 ‘직접 연결’해 주세요.</source>
        <translation>Pairing is complete. Use ‘Connect directly’ with the IP:port shown on the phone&apos;s main Wireless debugging screen.</translation>
    </message>
    <message>
        <source>페어링 성공! 폰의 무선 디버깅 메인 화면에 보이는 IP:포트를 아래 ‘직접 연결’에 입력해 연결을 완료하세요.</source>
        <translation>Paired! Enter the IP:port shown on the phone&apos;s main Wireless debugging screen in ‘Connect directly’ below to finish connecting.</translation>
    </message>
</context>
<context>
    <name>PairingStatusLine</name>
    <message>
        <source>대기 중</source>
        <translation>Waiting</translation>
    </message>
    <message>
        <source>QR 스캔을 기다리는 중… 폰에서 QR 코드를 스캔하세요.</source>
        <translation>Waiting for the QR scan… Scan the QR code with your phone.</translation>
    </message>
    <message>
        <source>페어링 중…</source>
        <translation>Pairing…</translation>
    </message>
    <message>
        <source>연결 중…</source>
        <translation>Connecting…</translation>
    </message>
    <message>
        <source>연결됨: %1. 기기 목록에 표시됩니다.</source>
        <translation>Connected: %1. It appears in the device list.</translation>
    </message>
    <message>
        <source>다시 시도</source>
        <translation>Try Again</translation>
    </message>
</context>
<context>
    <name>PermissionNeededView</name>
    <message>
        <source>휴대폰에서 권한 열기</source>
        <translation>Open Permission on Phone</translation>
    </message>
    <message>
        <source>휴대폰에서 권한을 허용하면 자동으로 동기화돼요.</source>
        <translation>Once you allow it on the phone, syncing starts automatically.</translation>
    </message>
</context>
<context>
    <name>PhoneBatteryIntent</name>
    <message>
        <source>휴대폰이 연결되어 있지 않아요.</source>
        <translation>Your phone is not connected.</translation>
    </message>
    <message>
        <source>휴대폰 배터리는 %1%예요.</source>
        <translation>Your phone&apos;s battery is at %1%.</translation>
    </message>
</context>
<context>
    <name>PhoneOriginCallGlyph</name>
    <message>
        <source>내 휴대폰으로 발신</source>
        <translation>Call from my phone</translation>
    </message>
</context>
<context>
    <name>PhotoChooser</name>
    <message>
        <source>이미지</source>
        <translation>Images</translation>
    </message>
    <message>
        <source>첨부할 사진을 고르세요.</source>
        <translation>Choose the photos to attach.</translation>
    </message>
    <message>
        <source>첨부</source>
        <translation>Attach</translation>
    </message>
</context>
<context>
    <name>PhotoPreview</name>
    <message>
        <source>편집됨</source>
        <translation>Edited</translation>
    </message>
    <message>
        <source>저장</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>이 사진을 컴퓨터나 휴대폰에 저장해요</source>
        <translation>Save this photo to the computer or the phone</translation>
    </message>
    <message>
        <source>컴퓨터에 저장</source>
        <translation>Save to Computer</translation>
    </message>
    <message>
        <source>휴대폰에 저장</source>
        <translation>Save to Phone</translation>
    </message>
    <message>
        <source>미리보기를 닫아요</source>
        <translation>Close the preview</translation>
    </message>
    <message>
        <source>이전 사진 (←)</source>
        <translation>Previous photo (←)</translation>
    </message>
    <message>
        <source>다음 사진 (→)</source>
        <translation>Next photo (→)</translation>
    </message>
    <message>
        <source>축소</source>
        <translation>Zoom Out</translation>
    </message>
    <message>
        <source>원래 크기</source>
        <translation>Actual Size</translation>
    </message>
    <message>
        <source>확대</source>
        <translation>Zoom In</translation>
    </message>
    <message>
        <source>왼쪽으로 회전</source>
        <translation>Rotate Left</translation>
    </message>
    <message>
        <source>오른쪽으로 회전</source>
        <translation>Rotate Right</translation>
    </message>
    <message>
        <source>좌우 반전</source>
        <translation>Flip Horizontal</translation>
    </message>
    <message>
        <source>자르기</source>
        <translation>Crop</translation>
    </message>
    <message>
        <source>취소</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>자르기 적용</source>
        <translation>Apply Crop</translation>
    </message>
</context>
<context>
    <name>PhotoSaver</name>
    <message>
        <source>휴대폰 ‘Pictures/Quorvanta’에 %1×%2 크기로 줄여 저장했어요</source>
        <translation>Saved to ‘Pictures/Quorvanta’ on the phone, reduced to %1×%2</translation>
    </message>
    <message>
        <source>‘%1’ 폴더에 %2×%3 크기로 줄여 저장했어요</source>
        <translation>Saved to the ‘%1’ folder, reduced to %2×%3</translation>
    </message>
    <message>
        <source>휴대폰 ‘Pictures/Quorvanta’에 저장했어요</source>
        <translation>Saved to ‘Pictures/Quorvanta’ on the phone</translation>
    </message>
    <message>
        <source>휴대폰에 저장하지 못했어요.</source>
        <translation>Couldn’t save to the phone.</translation>
    </message>
    <message>
        <source>저장하지 못했어요. 다시 시도해 주세요.</source>
        <translation>Couldn’t save. Please try again.</translation>
    </message>
    <message>
        <source>‘%1’ 폴더에 저장했어요</source>
        <translation>Saved to the ‘%1’ folder</translation>
    </message>
    <message>
        <source>저장하지 못했어요.</source>
        <translation>Couldn’t save.</translation>
    </message>
</context>
<context>
    <name>PopoutMirrorView</name>
    <message>
        <source>화면을 불러오는 중</source>
        <translation>Loading the screen</translation>
    </message>
    <message>
        <source>다시 시작</source>
        <translation>Restart</translation>
    </message>
    <message>
        <source>미러링을 시작하지 못했어요</source>
        <translation>Couldn&apos;t start mirroring</translation>
    </message>
    <message>
        <source>앱으로 가져오기</source>
        <translation>Bring Back into the App</translation>
    </message>
</context>
<context>
    <name>QrPanel</name>
    <message>
        <source>페어링 QR 코드</source>
        <translation>Pairing QR code</translation>
    </message>
    <message>
        <source>기기에서 설정 → 개발자 옵션 → ‘무선 디버깅’을 켭니다.</source>
        <translation>On the device, turn on Settings → Developer options → ‘Wireless debugging’.</translation>
    </message>
    <message>
        <source>‘QR 코드로 기기 페어링’을 누릅니다.</source>
        <translation>Tap ‘Pair device with QR code’.</translation>
    </message>
    <message>
        <source>왼쪽 QR 코드를 스캔합니다. 자동으로 페어링·연결됩니다.</source>
        <translation>Scan the QR code on the left. Pairing and connecting happen automatically.</translation>
    </message>
    <message>
        <source>개발자 옵션이 없으면: 설정 → 휴대전화 정보 → ‘빌드 번호’를 7번 탭하세요.</source>
        <translation>No developer options? Go to Settings → About phone and tap ‘Build number’ 7 times.</translation>
    </message>
</context>
<context>
    <name>QuickActions</name>
    <message>
        <source>보내기</source>
        <translation>Send</translation>
    </message>
    <message>
        <source>스크린샷을 저장했어요</source>
        <translation>Screenshot saved</translation>
    </message>
    <message>
        <source>스크린샷을 찍지 못했어요</source>
        <translation>Couldn&apos;t take a screenshot</translation>
    </message>
    <message>
        <source>보낼 내용이 없어요</source>
        <translation>Nothing to send</translation>
    </message>
    <message>
        <source>클립보드를 폰으로 보냈어요</source>
        <translation>Clipboard sent to your phone</translation>
    </message>
    <message>
        <source>클립보드를 보내지 못했어요</source>
        <translation>Couldn&apos;t send the clipboard</translation>
    </message>
    <message>
        <source>파일을 폰으로 보냈어요</source>
        <translation>File sent to your phone</translation>
    </message>
    <message>
        <source>파일을 보내지 못했어요</source>
        <translation>Couldn&apos;t send the file</translation>
    </message>
    <message>
        <source>전체 받기</source>
        <translation>Allow all</translation>
    </message>
    <message>
        <source>중요 알림만</source>
        <translation>Priority only</translation>
    </message>
    <message>
        <source>알람만</source>
        <translation>Alarms only</translation>
    </message>
    <message>
        <source>모두 차단</source>
        <translation>Block all</translation>
    </message>
    <message>
        <source>휴대폰으로 보낼 파일을 선택하세요.</source>
        <translation>Choose the files to send to the phone.</translation>
    </message>
</context>
<context>
    <name>QuickActionsGrid</name>
    <message>
        <source>빠른 작업</source>
        <translation>Quick actions</translation>
    </message>
    <message>
        <source>벨소리 끄기</source>
        <translation>Stop ringing</translation>
    </message>
    <message>
        <source>내 폰 찾기</source>
        <translation>Find my phone</translation>
    </message>
    <message>
        <source>스크린샷</source>
        <translation>Screenshot</translation>
    </message>
    <message>
        <source>클립보드 보내기</source>
        <translation>Send clipboard</translation>
    </message>
    <message>
        <source>핫스팟</source>
        <translation>Hotspot</translation>
    </message>
    <message>
        <source>방해 금지</source>
        <translation>Do Not Disturb</translation>
    </message>
    <message>
        <source>파일 보내기</source>
        <translation>Send file</translation>
    </message>
</context>
<context>
    <name>QuickReplyManageView</name>
    <message>
        <source>빠른 답장 관리</source>
        <translation>Manage Quick Replies</translation>
    </message>
    <message>
        <source>닫아요</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>빠른 답장</source>
        <translation>Quick replies</translation>
    </message>
    <message>
        <source>삭제</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>새 답장 추가</source>
        <translation>Add a new reply</translation>
    </message>
    <message>
        <source>추가</source>
        <translation>Add</translation>
    </message>
</context>
<context>
    <name>QuickReplyMenu</name>
    <message>
        <source>빠른 답장</source>
        <translation>Quick replies</translation>
    </message>
    <message>
        <source>빠른 답장 관리…</source>
        <translation>Manage Quick Replies…</translation>
    </message>
</context>
<context>
    <name>QuickReplyStore</name>
    <message>
        <source>네, 알겠습니다 👍</source>
        <translation>OK, got it 👍</translation>
    </message>
    <message>
        <source>지금 통화 가능해요</source>
        <translation>I can talk now</translation>
    </message>
    <message>
        <source>곧 도착해요</source>
        <translation>I&apos;ll be there soon</translation>
    </message>
    <message>
        <source>회의 중이라 나중에 연락드릴게요</source>
        <translation>I&apos;m in a meeting, I&apos;ll get back to you later</translation>
    </message>
    <message>
        <source>확인했어요. 감사합니다!</source>
        <translation>Got it. Thank you!</translation>
    </message>
</context>
<context>
    <name>RecipientList</name>
    <message>
        <source>‘%1’ 추가</source>
        <translation>Add “%1”</translation>
    </message>
</context>
<context>
    <name>ReplyWindow</name>
    <message>
        <source>답장</source>
        <translation>Reply</translation>
    </message>
    <message>
        <source>메시지 입력</source>
        <translation>Type a message</translation>
    </message>
    <message>
        <source>보내기</source>
        <translation>Send</translation>
    </message>
</context>
<context>
    <name>ScheduleStore</name>
    <message>
        <source>저장된 예약 메시지를 읽지 못해 따로 보관했어요: %1</source>
        <translation>The saved scheduled messages could not be read and were kept aside: %1</translation>
    </message>
    <message>
        <source>저장된 예약 메시지를 읽지 못했어요. 새 예약은 저장되지 않아요: %1</source>
        <translation>The saved scheduled messages could not be read. New schedules will not be saved: %1</translation>
    </message>
    <message>
        <source>예약 메시지를 저장할 수 없어 보내지 못하고 있어요: %1</source>
        <translation>The scheduled messages cannot be saved, so none are being sent: %1</translation>
    </message>
</context>
<context>
    <name>ScheduledListView</name>
    <message>
        <source>예약된 메시지</source>
        <translation>Scheduled Messages</translation>
    </message>
    <message>
        <source>닫아요</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>예약된 메시지가 없어요</source>
        <translation>No scheduled messages</translation>
    </message>
    <message>
        <source>새 메시지에서 ‘나중에 보내기’로 보낼 시각을 정할 수 있어요.</source>
        <translation>In New Message, use ‘Send Later’ to choose when to send.</translation>
    </message>
</context>
<context>
    <name>ScheduledMessage</name>
    <message>
        <source>휴대폰이 보냈다고 확인해 주지 않았어요</source>
        <translation>The phone did not confirm that it was sent</translation>
    </message>
    <message>
        <source>보내는 중에 앱이 종료되어 보냈는지 알 수 없어요</source>
        <translation>The app quit while sending, so it is unknown whether it was sent</translation>
    </message>
</context>
<context>
    <name>ScheduledRow</name>
    <message>
        <source>다시 보내기</source>
        <translation>Send Again</translation>
    </message>
    <message>
        <source>예약 취소</source>
        <translation>Cancel Schedule</translation>
    </message>
</context>
<context>
    <name>ScrcpyError</name>
    <message>
        <source>scrcpy 서버 실행 실패: </source>
        <translation>The scrcpy server could not be started: </translation>
    </message>
    <message>
        <source>지원하지 않는 코덱입니다 (0x%1).</source>
        <translation>Unsupported codec (0x%1).</translation>
    </message>
    <message>
        <source>시간 초과: </source>
        <translation>Timed out: </translation>
    </message>
    <message>
        <source>기기와의 연결이 종료되었습니다.</source>
        <translation>The connection to the device has ended.</translation>
    </message>
    <message>
        <source>기기가 잘못된 데이터를 보냈습니다: </source>
        <translation>The device sent invalid data: </translation>
    </message>
</context>
<context>
    <name>SearchField</name>
    <message>
        <source>검색어를 지워요</source>
        <translation>Clear the search</translation>
    </message>
</context>
<context>
    <name>SectionPlaceholder</name>
    <message>
        <source>준비 중</source>
        <translation>Coming soon</translation>
    </message>
</context>
<context>
    <name>ServerLaunch</name>
    <message>
        <source>휴대폰에서 실행할 미러링 서버 파일이 설치되어 있지 않아요. Quorvanta를 다시 설치해 주세요.</source>
        <translation>The mirroring server file that runs on the phone isn't installed. Please reinstall Quorvanta.</translation>
    </message>
</context>
<context>
    <name>SettingsActions</name>
    <message>
        <source>이 폴더 사용</source>
        <translation>Use This Folder</translation>
    </message>
    <message>
        <source>시스템 기본</source>
        <translation>System default</translation>
    </message>
</context>
<context>
    <name>SettingsHubView</name>
    <message>
        <source>설정</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>일반</source>
        <translation>General</translation>
    </message>
    <message>
        <source>컴퓨터를 켜면 Quorvanta가 자동 실행돼 연결을 유지해요. 창을 닫아도 시스템 트레이에 남아요.</source>
        <translation>Quorvanta starts when you log in and keeps the connection. Closing the window leaves it in the system tray.</translation>
    </message>
    <message>
        <source>로그인 시 자동 실행</source>
        <translation>Open at Login</translation>
    </message>
    <message>
        <source>백그라운드 연결</source>
        <translation>Background Connection</translation>
    </message>
    <message>
        <source>항상 켜짐</source>
        <translation>Always On</translation>
    </message>
    <message>
        <source>알림</source>
        <translation>Notifications</translation>
    </message>
    <message>
        <source>‘테스트 알림 보내기’를 눌렀을 때 컴퓨터에 배너가 뜨면 휴대폰·전화 알림도 정상 표시돼요. 배터리·충전·인증번호 자동 입력·방해 금지 같은 알림 동작은 ‘알림’ 탭의 ‘알림 설정’에서 바꿀 수 있어요.</source>
        <translation>If a banner appears when you press ‘Send a Test Notification’, phone and call notifications will show too. Battery, charging, code autofill and Do Not Disturb behaviour can be changed under ‘Notification Settings’ in the Notifications section.</translation>
    </message>
    <message>
        <source>클립보드</source>
        <translation>Clipboard</translation>
    </message>
    <message>
        <source>컴퓨터에서 복사한 텍스트·이미지가 휴대폰으로, 휴대폰에서 복사한 텍스트가 컴퓨터로 자동 전달돼요. 휴대폰 사진은 공유 메뉴의 ‘컴퓨터로 보내기’ 또는 빠른 설정 타일로 보낼 수 있어요.</source>
        <translation>Text and images copied here go to the phone, and text copied on the phone comes here. Phone photos can be sent with ‘Send to computer’ in the share menu or the quick settings tile.</translation>
    </message>
    <message>
        <source>클립보드 자동 공유</source>
        <translation>Share Clipboard Automatically</translation>
    </message>
    <message>
        <source>소리</source>
        <translation>Sound</translation>
    </message>
    <message>
        <source>미러링 중 휴대폰에서 재생되는 음악·영상 소리가 컴퓨터 스피커로 나와요. 켜고 끄기는 다음 미러링부터 적용되고, 미러링 화면의 스피커 버튼으로 바로 음소거할 수 있어요.</source>
        <translation>While mirroring, music and video sound from the phone plays on this computer&apos;s speakers. Turning it on or off applies from the next mirroring; the speaker button on the mirroring screen mutes it at once.</translation>
    </message>
    <message>
        <source>폰 소리를 컴퓨터로 듣기</source>
        <translation>Play Phone Sound on This Computer</translation>
    </message>
    <message>
        <source>사진</source>
        <translation>Photos</translation>
    </message>
    <message>
        <source>새 사진 자동 가져오기</source>
        <translation>Import New Photos Automatically</translation>
    </message>
    <message>
        <source>언어</source>
        <translation>Language</translation>
    </message>
    <message>
        <source>기본값은 시스템 언어예요. 바꾸면 앱이 자동으로 다시 시작돼요.</source>
        <translation>The default is the system language. Changing it restarts the app.</translation>
    </message>
    <message>
        <source>업데이트</source>
        <translation>Updates</translation>
    </message>
    <message>
        <source>하루에 한 번 자동으로 새 버전을 확인해요. 지금 바로 확인하려면 ‘업데이트 확인…’을 누르세요.</source>
        <translation>New versions are checked once a day. To check now, press ‘Check for Updates…’.</translation>
    </message>
    <message>
        <source>이 빌드에는 업데이트 확인이 설정되어 있지 않아요. 새 버전은 이 앱을 받은 곳에서 확인하세요.</source>
        <translation>Update checks are not set up in this build. Look for new versions where you got this app.</translation>
    </message>
    <message>
        <source>현재 버전</source>
        <translation>Current Version</translation>
    </message>
    <message>
        <source>지원</source>
        <translation>Support</translation>
    </message>
    <message>
        <source>문제가 생기면 진단 정보와 함께 보내주세요. 버전·연결 상태·최근 로그가 자동으로 수집돼 원인을 빨리 찾는 데 도움이 돼요.</source>
        <translation>If something goes wrong, send it with the diagnostics. The version, connection state and recent logs are collected automatically to help find the cause quickly.</translation>
    </message>
    <message>
        <source>버그 리포트 보내기</source>
        <translation>Send a Bug Report</translation>
    </message>
    <message>
        <source>버그 리포트를 보냈어요. 고마워요!</source>
        <translation>Bug report sent. Thank you!</translation>
    </message>
    <message>
        <source>버그 리포트를 보내는 중…</source>
        <translation>Sending the bug report…</translation>
    </message>
    <message>
        <source>버그 리포트를 받는 곳에서 받지 않았어요. 다시 보내 주세요.</source>
        <translation>The bug report wasn't accepted where it was sent. Please send it again.</translation>
    </message>
    <message>
        <source>버그 리포트를 아직 보내지 못했어요. 저장해 두었다가 다음에 Quorvanta를 시작할 때 다시 보내요.</source>
        <translation>The bug report hasn't been sent yet. It's kept and will be sent again the next time Quorvanta starts.</translation>
    </message>
</context>
<context>
    <name>SettingsPrograms</name>
    <message>
        <source>%1을 열 프로그램이 이 컴퓨터에 없어요. 데스크톱의 설정 앱에서 직접 열어 주세요.</source>
        <translation>No program on this computer can open %1. Open them from your desktop's settings app.</translation>
    </message>
    <message>
        <source>%1을 열지 못했어요. 데스크톱의 설정 앱에서 직접 열어 주세요.</source>
        <translation>Couldn't open %1. Open them from your desktop's settings app.</translation>
    </message>
    <message>
        <source>카메라 설정</source>
        <translation>the camera settings</translation>
    </message>
    <message>
        <source>소리 설정</source>
        <translation>the sound settings</translation>
    </message>
    <message>
        <source>알림 설정</source>
        <translation>the notification settings</translation>
    </message>
</context>
<context>
    <name>SettingsView</name>
    <message>
        <source>컴퓨터를 켜면 Quorvanta가 자동으로 실행돼 휴대폰과 연결을 유지해요.</source>
        <translation>Quorvanta starts when you log in and stays connected to your phone.</translation>
    </message>
    <message>
        <source>로그인 시 자동 실행</source>
        <translation>Open at Login</translation>
    </message>
    <message>
        <source>창을 닫아도 시스템 트레이에 남아 휴대폰과 연결을 유지해요. 완전히 끄려면 시스템 트레이에서 종료하세요.</source>
        <translation>Closing the window leaves Quorvanta in the system tray, connected to your phone. To quit completely, use Quit in the system tray.</translation>
    </message>
    <message>
        <source>백그라운드 연결</source>
        <translation>Background Connection</translation>
    </message>
    <message>
        <source>항상 켜짐</source>
        <translation>Always On</translation>
    </message>
    <message>
        <source>업데이트</source>
        <translation>Updates</translation>
    </message>
    <message>
        <source>하루에 한 번 자동으로 새 버전을 확인해요. 지금 바로 확인하려면 ‘업데이트 확인…’을 누르세요.</source>
        <translation>New versions are checked once a day. To check now, press ‘Check for Updates…’.</translation>
    </message>
    <message>
        <source>이 빌드에는 업데이트 확인이 설정되어 있지 않아요. 새 버전은 이 앱을 받은 곳에서 확인하세요.</source>
        <translation>Update checks are not set up in this build. Look for new versions where you got this app.</translation>
    </message>
    <message>
        <source>현재 버전</source>
        <translation>Current Version</translation>
    </message>
    <message>
        <source>알림</source>
        <translation>Notifications</translation>
    </message>
    <message>
        <source>‘테스트 알림 보내기’를 눌렀을 때 컴퓨터에 배너가 뜨면 휴대폰·전화 알림도 정상적으로 표시돼요.</source>
        <translation>If a banner appears when you press ‘Send a Test Notification’, phone and call notifications will show correctly too.</translation>
    </message>
    <message>
        <source>클립보드</source>
        <translation>Clipboard</translation>
    </message>
    <message>
        <source>컴퓨터에서 복사한 텍스트·이미지가 휴대폰으로, 휴대폰에서 복사한 텍스트가 컴퓨터로 자동 전달돼요. 휴대폰 사진은 공유 메뉴에서 ‘컴퓨터로 보내기’를 누르면 컴퓨터 클립보드로 들어와요.</source>
        <translation>Text and images copied here go to the phone, and text copied on the phone comes here. A phone photo shared with ‘Send to computer’ lands on this clipboard.</translation>
    </message>
    <message>
        <source>클립보드 자동 공유</source>
        <translation>Share Clipboard Automatically</translation>
    </message>
    <message>
        <source>사진</source>
        <translation>Photos</translation>
    </message>
    <message>
        <source>휴대폰에서 새로 찍은 사진·스크린샷을 컴퓨터의 ‘사진/Quorvanta’ 폴더로 자동으로 가져와요. ‘저장 폴더’는 갤러리에서 사진을 내려받을 위치예요.</source>
        <translation>New photos and screenshots from the phone are imported into ‘Pictures/Quorvanta’ automatically. ‘Save Folder’ is where the gallery downloads photos.</translation>
    </message>
    <message>
        <source>새 사진 자동 가져오기</source>
        <translation>Import New Photos Automatically</translation>
    </message>
    <message>
        <source>기본값은 시스템 언어예요. 언어를 바꾸면 적용을 위해 앱이 자동으로 다시 시작돼요.</source>
        <translation>The default is the system language. Changing the language restarts the app to apply it.</translation>
    </message>
    <message>
        <source>일반</source>
        <translation>General</translation>
    </message>
    <message>
        <source>연동</source>
        <translation>Integration</translation>
    </message>
    <message>
        <source>언어</source>
        <translation>Language</translation>
    </message>
</context>
<context>
    <name>SettingsWindow</name>
    <message>
        <source>설정</source>
        <translation>Settings</translation>
    </message>
</context>
<context>
    <name>Sidebar</name>
    <message>
        <source>Quorvanta</source>
        <translation>Quorvanta</translation>
    </message>
</context>
<context>
    <name>StatusChip</name>
    <message>
        <source>연결 상태: %1</source>
        <translation>Connection status: %1</translation>
    </message>
    <message>
        <source>휴대폰 찾는 중…</source>
        <translation>Looking for phones…</translation>
    </message>
    <message>
        <source>연결 오류</source>
        <translation>Connection error</translation>
    </message>
    <message>
        <source>연결된 기기 없음</source>
        <translation>No device connected</translation>
    </message>
    <message>
        <source>%1 연결됨</source>
        <translation>%1 connected</translation>
    </message>
    <message numerus="yes">
        <source>휴대폰 %n대 연결됨</source>
        <translation>
            <numerusform>%n phone connected</numerusform>
            <numerusform>%n phones connected</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>SystemNotifier</name>
    <message>
        <source>답장</source>
        <translation>Reply</translation>
    </message>
    <message>
        <source>복사</source>
        <translation>Copy</translation>
    </message>
    <message>
        <source>메시지 입력</source>
        <translation>Type a message</translation>
    </message>
    <message>
        <source>보내기</source>
        <translation>Send</translation>
    </message>
    <message>
        <source>인증번호 %1</source>
        <translation>Verification code %1</translation>
    </message>
    <message>
        <source>클립보드에 복사됐어요 · Ctrl+V로 붙여넣기</source>
        <translation>Copied to the clipboard · paste with Ctrl+V</translation>
    </message>
    <message>
        <source>아직 클립보드에 복사되지 않았어요 · 복사를 눌러 주세요</source>
        <translation>Not on the clipboard yet · press Copy</translation>
    </message>
    <message>
        <source>전화 수신</source>
        <translation>Incoming call</translation>
    </message>
    <message>
        <source>이미지를 클립보드에 복사했어요</source>
        <translation>Image copied to the clipboard</translation>
    </message>
    <message>
        <source>Ctrl+V로 붙여넣기</source>
        <translation>Paste with Ctrl+V</translation>
    </message>
    <message>
        <source>새 사진 도착</source>
        <translation>New photos</translation>
    </message>
    <message numerus="yes">
        <source>휴대폰에서 사진 %n장을 가져왔어요</source>
        <translation>
            <numerusform>Imported %n photo from your phone</numerusform>
            <numerusform>Imported %n photos from your phone</numerusform>
        </translation>
    </message>
    <message>
        <source>테스트 알림</source>
        <translation>Test notification</translation>
    </message>
    <message>
        <source>이 알림이 보이면 휴대폰 알림도 컴퓨터에 표시돼요.</source>
        <translation>If you can see this, phone notifications will appear on this computer too.</translation>
    </message>
</context>
<context>
    <name>TextFileExport</name>
    <message>
        <source>파일을 저장하지 못했어요: %1</source>
        <translation>Couldn&apos;t save the file: %1</translation>
    </message>
</context>
<context>
    <name>TutorialFlow</name>
    <message>
        <source>이전</source>
        <translation>Back</translation>
    </message>
    <message>
        <source>다음</source>
        <translation>Next</translation>
    </message>
</context>
<context>
    <name>TutorialHubView</name>
    <message>
        <source>튜토리얼</source>
        <translation>Tutorials</translation>
    </message>
    <message>
        <source>막히는 부분이 있나요? 단계별 애니메이션을 따라 하면 돼요. 언제든 여기서 다시 볼 수 있어요.</source>
        <translation>Stuck somewhere? Follow the step-by-step animations. You can watch them here again any time.</translation>
    </message>
</context>
<context>
    <name>Tutorials</name>
    <message>
        <source>휴대폰 연결하기</source>
        <translation>Connect your phone</translation>
    </message>
    <message>
        <source>개발자 옵션 → 무선 디버깅 → QR 코드로 한 번에 연결해요.</source>
        <translation>Developer options → Wireless debugging → connect in one go with a QR code.</translation>
    </message>
    <message>
        <source>폰을 웹캠으로 켜기</source>
        <translation>Use the phone as a webcam</translation>
    </message>
    <message>
        <source>‘웹캠·마이크로 사용’을 누르고 화상 통화 앱의 카메라 목록에서 ‘Quorvanta 카메라’를 고르면 돼요.</source>
        <translation>Press ‘Use as webcam and microphone’, then choose ‘Quorvanta 카메라’ in the video call app&apos;s camera list.</translation>
    </message>
    <message>
        <source>폰을 마이크로 켜기</source>
        <translation>Use the phone as a microphone</translation>
    </message>
    <message>
        <source>스위치 한 번이면 ‘Quorvanta 마이크’가 다른 앱과 소리 설정의 마이크 목록에 떠요.</source>
        <translation>One switch and ‘Quorvanta 마이크’ appears in other apps&apos; and the sound settings&apos; microphone lists.</translation>
    </message>
</context>
<context>
    <name>UpdateAlert</name>
    <message>
        <source>업데이트</source>
        <translation>Updates</translation>
    </message>
    <message>
        <source>새 버전 Quorvanta %1이(가) 나왔어요. 릴리스 페이지에서 내려받을 수 있어요.</source>
        <translation>Quorvanta %1 is available. You can download it from the release page.</translation>
    </message>
    <message>
        <source>Quorvanta %1은(는) 최신 버전이에요.</source>
        <translation>Quorvanta %1 is the latest version.</translation>
    </message>
    <message>
        <source>닫기</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>릴리스 페이지 열기</source>
        <translation>Open Release Page</translation>
    </message>
</context>
<context>
    <name>Updater</name>
    <message>
        <source>업데이트 정보를 받지 못했어요.</source>
        <translation>Couldn&apos;t get the update information.</translation>
    </message>
    <message>
        <source>업데이트 정보의 서명을 확인할 수 없어요.</source>
        <translation>The update information&apos;s signature could not be verified.</translation>
    </message>
    <message>
        <source>업데이트 정보를 읽을 수 없어요.</source>
        <translation>The update information could not be read.</translation>
    </message>
</context>
<context>
    <name>UserFolders</name>
    <message>
        <source>홈</source>
        <translation>Home</translation>
    </message>
    <message>
        <source>다운로드</source>
        <translation>Downloads</translation>
    </message>
    <message>
        <source>사진</source>
        <translation>Pictures</translation>
    </message>
    <message>
        <source>문서</source>
        <translation>Documents</translation>
    </message>
</context>
<context>
    <name>VirtualCamera</name>
    <message>
        <source>가상 카메라를 시작하지 못했어요.</source>
        <translation>The virtual camera could not be started.</translation>
    </message>
    <message>
        <source>가상 카메라에 연결하지 못했어요.</source>
        <translation>Could not connect to the virtual camera.</translation>
    </message>
    <message>
        <source>가상 카메라와의 연결이 끊겼어요.</source>
        <translation>The connection to the virtual camera was lost.</translation>
    </message>
    <message>
        <source>PipeWire(데스크톱의 영상·소리 서버)에 연결하지 못해 가상 카메라를 켜지 못했어요. PipeWire가 실행 중인지 확인해 주세요.</source>
        <translation>Couldn't connect to PipeWire (the desktop's video and sound server), so the virtual camera couldn't be turned on. Check that PipeWire is running.</translation>
    </message>
</context>
<context>
    <name>VirtualMic</name>
    <message>
        <source>가상 마이크를 만들지 못했어요.</source>
        <translation>Couldn&apos;t create the virtual microphone.</translation>
    </message>
    <message>
        <source>PipeWire(데스크톱의 소리 서버)에 연결하지 못했어요. PipeWire가 실행 중인지 확인해 주세요.</source>
        <translation>Couldn't connect to PipeWire (the desktop's sound server). Check that PipeWire is running.</translation>
    </message>
</context>
<context>
    <name>WebcamSettingsPanel</name>
    <message>
        <source>카메라</source>
        <translation>Camera</translation>
    </message>
    <message>
        <source>전면</source>
        <translation>Front</translation>
    </message>
    <message>
        <source>후면</source>
        <translation>Back</translation>
    </message>
    <message>
        <source>화질</source>
        <translation>Quality</translation>
    </message>
    <message>
        <source>표준 (720p)</source>
        <translation>Standard (720p)</translation>
    </message>
    <message>
        <source>높음 (1080p)</source>
        <translation>High (1080p)</translation>
    </message>
    <message>
        <source>최고 (4K)</source>
        <translation>Best (4K)</translation>
    </message>
    <message>
        <source>4K는 폰 카메라가 지원할 때만 열려요. 기기에 따라 4K는 30fps만 지원해요.</source>
        <translation>4K opens only when the phone&apos;s camera supports it. Some phones support 4K at 30 fps only.</translation>
    </message>
    <message>
        <source>부드러움</source>
        <translation>Smoothness</translation>
    </message>
    <message>
        <source>비율</source>
        <translation>Aspect ratio</translation>
    </message>
    <message>
        <source>자동 방향 맞춤</source>
        <translation>Auto orientation</translation>
    </message>
    <message>
        <source>마이크</source>
        <translation>Microphone</translation>
    </message>
    <message>
        <source>마이크 설치 중…</source>
        <translation>Installing the microphone…</translation>
    </message>
    <message>
        <source>설치됐어요. 한 번 **로그아웃/재시동**하면 ‘Quorvanta 마이크’가 다른 앱 목록에 떠요.</source>
        <translation>Installed. After you **log out or restart** once, ‘Quorvanta 마이크’ appears in other apps&apos; lists.</translation>
    </message>
    <message>
        <source>다시 확인</source>
        <translation>Check again</translation>
    </message>
    <message>
        <source>소리 설정 열기</source>
        <translation>Open sound settings</translation>
    </message>
    <message>
        <source>폰을 다른 앱의 마이크로</source>
        <translation>Use the phone as other apps&apos; microphone</translation>
    </message>
    <message>
        <source>켜면 ‘Quorvanta 마이크’를 설치/사용해요.</source>
        <translation>When on, ‘Quorvanta 마이크’ is installed and used.</translation>
    </message>
    <message>
        <source>볼륨</source>
        <translation>Volume</translation>
    </message>
    <message>
        <source>폰 마이크 소리가 작으면 올려요 (즉시 반영).</source>
        <translation>Raise it when the phone microphone is quiet (applies at once).</translation>
    </message>
    <message>
        <source>노이즈 캔슬링</source>
        <translation>Noise cancelling</translation>
    </message>
    <message>
        <source>AI가 목소리만 남겨요 — 키보드 소리·개 짖는 소리 같은 생활 소음과 삑— 하울링을 자동으로 걸러내요.</source>
        <translation>AI keeps only the voice — everyday noise such as typing or barking and feedback squeals are filtered out automatically.</translation>
    </message>
    <message>
        <source>다른 앱에 송출 (카메라·마이크)</source>
        <translation>Send to other apps (camera and microphone)</translation>
    </message>
    <message>
        <source>켜면 Zoom·Discord 등에서 ‘Quorvanta 카메라’와 ‘Quorvanta 마이크’로 보여요.</source>
        <translation>When on, Zoom, Discord and others show ‘Quorvanta 카메라’ and ‘Quorvanta 마이크’.</translation>
    </message>
    <message>
        <source>폰 소리 듣기 (이 컴퓨터)</source>
        <translation>Hear the phone (this computer)</translation>
    </message>
    <message>
        <source>폰 마이크 소리를 이 컴퓨터 스피커로 들어요 (미리듣기·테스트용).</source>
        <translation>Plays the phone microphone on this computer&apos;s speakers (for previewing and testing).</translation>
    </message>
    <message>
        <source>⚠️ 미리듣기+송출 동시엔 하울링이 날 수 있어요 — 노이즈 캔슬링이 잡아줘요.</source>
        <translation>⚠️ Previewing while sending can cause feedback — noise cancelling catches it.</translation>
    </message>
    <message>
        <source>잘 안 되면 — 튜토리얼 보기</source>
        <translation>Not working? — See the tutorial</translation>
    </message>
</context>
<context>
    <name>WebcamSetupOverlay</name>
    <message>
        <source>웹캠 설정 중…</source>
        <translation>Setting up the webcam…</translation>
    </message>
    <message>
        <source>송출 중 — 다른 앱에서 ‘Quorvanta 카메라·마이크’ 선택</source>
        <translation>Sending — choose ‘Quorvanta 카메라·마이크’ in other apps</translation>
    </message>
    <message>
        <source>송출 중 — 다른 앱에서 ‘Quorvanta 카메라’ 선택</source>
        <translation>Sending — choose ‘Quorvanta 카메라’ in other apps</translation>
    </message>
    <message>
        <source>중지</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>다른 앱으로의 송출을 멈춰요</source>
        <translation>Stops sending to other apps</translation>
    </message>
    <message>
        <source>마이크도 쓰려면 한 번만 설치하면 돼요</source>
        <translation>To use the microphone too, install it once</translation>
    </message>
    <message>
        <source>마이크 켜기</source>
        <translation>Turn on the microphone</translation>
    </message>
    <message>
        <source>‘Quorvanta 마이크’ 설치</source>
        <translation>Install ‘Quorvanta 마이크’</translation>
    </message>
    <message>
        <source>마이크 설치 중…</source>
        <translation>Installing the microphone…</translation>
    </message>
    <message>
        <source>다른 앱 송출 꺼짐 · 설정에서 켤 수 있어요</source>
        <translation>Sending to other apps is off · You can turn it on in the settings</translation>
    </message>
</context>
<context>
    <name>WebcamStartCard</name>
    <message>
        <source>이 폰을 다른 앱의 웹캠·마이크로</source>
        <translation>Use this phone as other apps&apos; webcam and microphone</translation>
    </message>
    <message>
        <source>웹캠·마이크로 사용</source>
        <translation>Use as webcam and microphone</translation>
    </message>
</context>
<context>
    <name>WebcamView</name>
    <message>
        <source>웹캠 · 마이크</source>
        <translation>Webcam · Mic</translation>
    </message>
    <message>
        <source>화면이 누워 있으면 90도씩 돌려요</source>
        <translation>If the picture lies on its side, turn it by 90 degrees</translation>
    </message>
    <message>
        <source>화질·비율·카메라 설정</source>
        <translation>Quality, aspect ratio and camera settings</translation>
    </message>
    <message>
        <source>연결된 기기가 없어요</source>
        <translation>No device connected</translation>
    </message>
    <message>
        <source>휴대폰을 연결하면 폰 카메라·마이크를 다른 앱에서 웹캠·마이크로 쓸 수 있어요.</source>
        <translation>Connect a phone to use its camera and microphone as a webcam and microphone in other apps.</translation>
    </message>
    <message>
        <source>카메라 미리보기</source>
        <translation>Camera preview</translation>
    </message>
    <message>
        <source>연결이 끊겨 다시 연결하는 중… (%1/3)</source>
        <translation>Connection lost, reconnecting… (%1/3)</translation>
    </message>
    <message>
        <source>카메라를 여는 중…</source>
        <translation>Opening the camera…</translation>
    </message>
    <message>
        <source>카메라를 열지 못했어요</source>
        <translation>Could not open the camera</translation>
    </message>
    <message>
        <source>(카메라 미러링은 Android 12 이상에서 지원돼요.)</source>
        <translation>(Camera mirroring needs Android 12 or later.)</translation>
    </message>
    <message>
        <source>시작</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>설정 적용 중…</source>
        <translation>Applying settings…</translation>
    </message>
    <message>
        <source>이 폰을 다른 앱의 웹캠·마이크로</source>
        <translation>Use this phone as other apps&apos; webcam and microphone</translation>
    </message>
    <message>
        <source>Zoom·Meet·Discord 같은 앱에서 폰 카메라와 마이크를 쓰려면 한 번만 설정하면 돼요.</source>
        <translation>Set it up once to use the phone&apos;s camera and microphone in apps such as Zoom, Meet and Discord.</translation>
    </message>
    <message>
        <source>웹캠·마이크로 사용</source>
        <translation>Use as webcam and microphone</translation>
    </message>
    <message>
        <source>따라하기</source>
        <translation>Walk me through</translation>
    </message>
    <message>
        <source>카메라를 다시 여는 중… (%1/3)</source>
        <translation>Opening the camera again… (%1/3)</translation>
    </message>
</context>
<context>
    <name>WelcomeView</name>
    <message>
        <source>화면 미러링</source>
        <translation>Screen mirroring</translation>
    </message>
    <message>
        <source>폰 화면을 컴퓨터에서 그대로</source>
        <translation>Your phone screen, as it is, on your computer</translation>
    </message>
    <message>
        <source>메시지</source>
        <translation>Messages</translation>
    </message>
    <message>
        <source>문자도 컴퓨터 키보드로 빠르게</source>
        <translation>Type texts quickly on your computer keyboard</translation>
    </message>
    <message>
        <source>전화</source>
        <translation>Calls</translation>
    </message>
    <message>
        <source>전화를 컴퓨터에서 받고 걸어요</source>
        <translation>Take and make calls on your computer</translation>
    </message>
    <message>
        <source>알림</source>
        <translation>Notifications</translation>
    </message>
    <message>
        <source>폰 알림을 컴퓨터에서 바로 확인</source>
        <translation>Check phone notifications right on your computer</translation>
    </message>
    <message>
        <source>갤러리</source>
        <translation>Gallery</translation>
    </message>
    <message>
        <source>폰 사진을 컴퓨터에서 한눈에</source>
        <translation>See your phone photos at a glance on your computer</translation>
    </message>
    <message>
        <source>내 폰, 컴퓨터에서 그대로</source>
        <translation>Your phone, right on your computer</translation>
    </message>
    <message>
        <source>문자·전화·알림·사진, 그리고 화면까지
폰을 꺼내지 않아도 컴퓨터에서 이어서 쓸 수 있어요.</source>
        <translation>Texts, calls, notifications, photos and even the screen:
carry on from your computer without reaching for your phone.</translation>
    </message>
    <message>
        <source>내 폰 찾는 중…</source>
        <translation>Looking for my phone…</translation>
    </message>
    <message>
        <source>내 폰 연결하기</source>
        <translation>Connect my phone</translation>
    </message>
    <message>
        <source>케이블 없이 Wi-Fi로 연결돼요</source>
        <translation>Connects over Wi-Fi, no cable needed</translation>
    </message>
    <message>
        <source>여러 네트워크가 켜져 있어 검색이 느릴 수 있어요. ‘연결하기’에서 IP로 직접 연결할 수 있어요.</source>
        <translation>Several networks are on, so searching may be slow. You can connect directly by IP under “Connect”.</translation>
    </message>
    <message>
        <source>처음이세요? 개발자 옵션·무선 디버깅 켜는 법</source>
        <translation>New here? How to turn on developer options and wireless debugging</translation>
    </message>
</context>
<context>
    <name>WirelessPairingController</name>
    <message>
        <source>이더넷</source>
        <translation>Ethernet</translation>
    </message>
    <message>
        <source>자동으로 끄지 못했어요. 시스템 설정 → 네트워크에서 이더넷을 잠시 꺼주세요.</source>
        <translation>Couldn&apos;t turn it off automatically. Turn off Ethernet for a moment in System Settings → Network.</translation>
    </message>
    <message>
        <source>이더넷을 껐어요. 다시 검색 중…</source>
        <translation>Ethernet is off. Searching again…</translation>
    </message>
</context>
<context>
    <name>WirelessPairingView</name>
    <message>
        <source>무선 연결</source>
        <translation>Wireless Connection</translation>
    </message>
    <message>
        <source>USB 없이 Wi-Fi로 Android 기기를 연결합니다 (Android 11+)</source>
        <translation>Connect an Android device over Wi-Fi, without USB (Android 11+)</translation>
    </message>
    <message>
        <source>연결 창을 닫아요</source>
        <translation>Close the connection window</translation>
    </message>
    <message>
        <source>닫기</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>연결 방식</source>
        <translation>Connection method</translation>
    </message>
    <message>
        <source>QR 코드</source>
        <translation>QR Code</translation>
    </message>
    <message>
        <source>페어링 코드</source>
        <translation>Pairing Code</translation>
    </message>
    <message>
        <source>켜는 법</source>
        <translation>How to turn on</translation>
    </message>
    <message>
        <source>개발자 옵션 · 무선 디버깅 켜는 법을 애니메이션으로 봅니다</source>
        <translation>Watch an animation of how to turn on developer options and wireless debugging</translation>
    </message>
</context>
<context>
    <name>WirelessToggleScene</name>
    <message>
        <source>이 네트워크에서 무선 디버깅을 허용하시겠어요?</source>
        <translation>Allow wireless debugging on this network?</translation>
    </message>
    <message>
        <source>취소</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>허용</source>
        <translation>Allow</translation>
    </message>
    <message>
        <source>개발자 옵션</source>
        <translation>Developer options</translation>
    </message>
    <message>
        <source>USB 디버깅</source>
        <translation>USB debugging</translation>
    </message>
    <message>
        <source>USB 연결 시 디버그 모드</source>
        <translation>Debug mode when USB is connected</translation>
    </message>
    <message>
        <source>무선 디버깅</source>
        <translation>Wireless debugging</translation>
    </message>
    <message>
        <source>Wi-Fi로 디버그 모드</source>
        <translation>Debug mode over Wi-Fi</translation>
    </message>
</context>
<context>
    <name>ClipboardPush</name>
    <message>
        <source>클립보드를 폰으로 보냈어요</source>
        <translation>Clipboard sent to your phone</translation>
    </message>
    <message>
        <source>보낼 내용이 없어요</source>
        <translation>Nothing to send</translation>
    </message>
    <message>
        <source>비밀번호나 인증번호는 폰으로 보내지 않아요</source>
        <translation>Passwords and verification codes are never sent to the phone</translation>
    </message>
    <message>
        <source>Wayland에서는 Quorvanta 창이 활성일 때만 클립보드를 읽을 수 있어요. 창에서 다시 보내 주세요</source>
        <translation>On Wayland, Quorvanta can read the clipboard only while its window is active. Send it again from the window</translation>
    </message>
    <message>
        <source>휴대폰이 연결되어 있지 않아요.</source>
        <translation>Your phone is not connected.</translation>
    </message>
    <message>
        <source>클립보드를 보내지 못했어요</source>
        <translation>Couldn&apos;t send the clipboard</translation>
    </message>
</context>
</TS>
